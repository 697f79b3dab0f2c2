/*
 * Shows the hero's state and plays her reactions. UpdateInfo reads points, needs and souls afresh
 * from CurrentGame, but the panel shows the hero that InitTeamStatus bound to it, so that call has
 * to come first. The other Show calls start single reactions, and Update merely times out the need
 * numbers.
 */
#include "views/status/team_status_controller.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/sheets/prefab_data.h"
#include "rules/units/hero_record.h"
#include "views/effects/effect_controller.h"
#include "views/status/hero_damage_controller.h"
#include "views/widgets/optional_parts.h"

namespace cinder {

void TeamStatusController::OnCreate() {
    ReplaceInstance();
    CurrentGame::Links().teamDisplay = this;
    _animator = GetComponent<Animator>();
}

void TeamStatusController::InitTeamStatus() {
    // The panel shares ownership of this record and keeps it until InitTeamStatus binds another.
    if (CurrentGame::IsInstalled()) _heroStatusController->InitStatus(CurrentGame::Hero().shared_from_this());
}

void TeamStatusController::UpdateInfo() {
    ShowPoints();
    if (_heroStatusController) _heroStatusController->UpdateStatus();
    ShowNeeds();
    ShowSouls();
}

void TeamStatusController::ShowPoints() {
    HeroRecord& hero = CurrentGame::Hero();
    ShowNumber(SkillPointText, hero.GetPoint(PointCode::SkillPoint));
    ShowNumber(ArrowPointText, hero.GetPoint(PointCode::ArrowPoint));
    // Asking uses the hero's conditions, so it is done only where the answer is shown.
    if (ArrowPointMaxText) ShowNumber(ArrowPointMaxText, hero.GetInitPoint(PointCode::ArrowPoint, true));
    // The deck decides whether the counter is visible; its number is written either way, so it is
    // right when it appears.
    ShowIf(ArrowObject, hero.DeckRecord().IsNeedPoint(PointCode::ArrowPoint));
    ShowNumber(MaterialPointText, hero.GetPoint(PointCode::FuelPoint));
    ShowIf(MaterialObject, hero.DeckRecord().IsNeedPoint(PointCode::FuelPoint));
}

void TeamStatusController::ShowNeeds() {
    // The order must match SurvivalStatus() and NeedTexts(), since the same index picks meter, bar
    // and text.
    Image* const bars[] = {_hungerImage.Get(), _thirstImage.Get(), _fatigueImage.Get(), _temperatureImage.Get()};
    const std::array<float, 4>& meters = CurrentGame::Hero().SurvivalStatus();
    for (size_t need = 0; need < meters.size(); ++need) {
        // Half of FULL_METER fills the bar to 0.5; a meter outside the range shows as empty or
        // full.
        if (bars[need]) bars[need]->FillAmount = std::clamp(meters[need] / UnitRecord::FULL_METER, 0.0f, 1.0f);
    }
}

void TeamStatusController::ShowSouls() {
    if (!_soulObject || !_soulText) return;
    const int souls = CurrentGame::Team().Soul();
    _soulObject->SetActive(souls > 0);
    ShowNumber(_soulText, souls);
}

void TeamStatusController::ShowEffect(const Prefab& effectObject, EffectType effectType) {
    // Only the sound is wanted from the effect here; the display's own animators replace the
    // picture.
    if (effectObject) Instantiate<EffectController>(effectObject).SetSoundOnly();

    HeroDamageController* portrait = HeroDamageController::FindInstance();
    switch (effectType) {
        case EffectType::Damage:
            if (portrait) portrait->Damage();
            // Damage moves the portrait and then, like Guard and Recovery, fires the display's
            // trigger named after the effect type. Poison touches the portrait alone.
            [[fallthrough]];
        case EffectType::Guard:
        case EffectType::Recovery:
            if (_animator) _animator->SetTrigger(NameOf(effectType));
            break;
        case EffectType::Poison:
            if (portrait) portrait->BadCondition();
            break;
        case EffectType::None: break;
    }
}

void TeamStatusController::SetSurvivalDieAnimation(SurvivalStatus need, bool isDying) {
    if (Animator* animator = _survivalDieAnimations.at(ToInt(need)).Get()) animator->SetBool("Death", isDying);
}

void TeamStatusController::ShowSurvivalStatus(SurvivalStatus need, float change) {
    ShowText(NeedTexts().at(ToInt(need)), fmt::format("{}", change));
    // One timer serves all four numbers: with one shown at 0 s and another at 0.6 s, both vanish
    // at about 1.6 s.
    _survivalStatusEffect = 1;
}

void TeamStatusController::Update() {
    if (!CurrentGame::IsInstalled()) return;
    _survivalStatusEffect = std::max(_survivalStatusEffect - Clock::Delta(), 0.0f);
    if (_survivalStatusEffect > 0) return;
    for (const Handle<Text>& text : NeedTexts()) ShowText(text, "");
}

void TeamStatusController::ShowConditionEffect(ConditionCode condition) {
    _heroStatusController->ShowBootConditionEffect(condition);
}

void TeamStatusController::ShowMaterialEffect() {
    if (MaterialEffectObject) Instantiate(PrefabData::Instance().MaterialEffectPrefab, MaterialEffectObject.Get());
}

}  // namespace cinder
