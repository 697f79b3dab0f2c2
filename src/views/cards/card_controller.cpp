/*
 * Binds a card object to a skill record, draws it, and runs the ways it can leave the screen.
 * SetSkill must come first, since ShowSkill reads the record without a check; ShowSkill may then
 * be repeated, because wording and notes are rebuilt only when their inputs change. Update drives
 * the fade that PutoutEffect starts and the lift of a selected card. Delete hands its animation to
 * the face's own component, while DeckInEffect runs as a coroutine.
 */
#include "views/cards/card_controller.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/base/build.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout.h"
#include "rules/sheets/prefab_data.h"
#include "rules/skills/skill_calculator.h"
#include "views/cards/sub_info_controller.h"
#include "views/widgets/optional_parts.h"

namespace cinder {
namespace {

constexpr float DECK_IN_WAIT = 0.5f;
constexpr float DECK_IN_FLIGHT = 0.5f;

Vec2 ScreenCenter(const Object& object) {
    return ScreenRect(object).Center();
}

Prefab PutoutPrefab(UseCode useCode) {
    if (useCode == UseCode::Fadeout) return PrefabData::Instance().GetPrefab(PrefabCode::ConsumptionEffect);
    if (useCode == UseCode::Remited) return PrefabData::Instance().GetPrefab(PrefabCode::ExtinctionEffect);
    return {};
}

}  // namespace

void CardController::SetSkill(int cardNumber, std::shared_ptr<UnitRecord> userRecord,
                              std::shared_ptr<cinder::SkillRecord> skillRecord, TouchDownCallback touchDownAction,
                              Action touchUpAction) {
    _cardNumber = cardNumber;
    _userRecord = std::move(userRecord);
    _skillRecord = std::move(skillRecord);
    TouchDownAction = std::move(touchDownAction);
    TouchUpAction = std::move(touchUpAction);

    const Color color = _skillRecord->GetCardColor();
    for (const Handle<Image>& frame : FrameImages) frame->Color = color;
    // The note objects and _notes are emptied together, as ShowWording compares only _notes to
    // decide whether the objects can stay.
    _infoTransform->DestroyChildren();
    _notes.clear();
    // The inputs hold no card ID, so two cards with equal numbers would look the same. Emptying
    // the list forces the next ShowWording to word the new card.
    _wordedFrom.clear();
}

void CardController::ShowSkill(bool isSubInfo) {
    ShowIcon(Icon, _skillRecord->GetIcon());
    ShowIcon(_cornerIcon, _skillRecord->GetIcon());
    ShowCosts();
    ShowMarks();
    if (Build::IsDebug()) ShowNumber(_orderText, _skillRecord->Order());
    ShowWording();
    ShowSubInfo(isSubInfo);
}

void CardController::ShowCosts() {
    const int skillPoint = SkillCalculator::GetSkillPoint(*_skillRecord, _userRecord.get(), false);
    const int arrowPoint = SkillCalculator::GetArrowPoint(*_skillRecord, _userRecord.get(), false);
    const int fuelPoint = SkillCalculator::GetFuelPoint(*_skillRecord, _userRecord.get(), false);
    ShowNumber(SkillPointText, skillPoint);
    // A card that costs nothing still shows its 0 here. With 0 skill points and 2 arrow points,
    // this part is hidden and only the arrow part is seen.
    ShowIf(SkillPointObject, skillPoint > 0 || (arrowPoint == 0 && fuelPoint == 0));
    ShowIf(ArrowPointObject, arrowPoint > 0);
    ShowNumber(MateriallPointText, fuelPoint);
    ShowIf(MaterialPointObject, fuelPoint > 0);
}

void CardController::ShowMarks() {
    // A saved game can claim any level; no card has room for more marks than this.
    constexpr int MOST_MARKS = 20;
    // Level 1 gives no marks, level 3 gives 2, and level 50 is cut to 21 and so gives 20. Clamping
    // before the subtraction also keeps a hugely negative level from overflowing.
    const int marks = std::clamp(_skillRecord->GetLevel(true), 1, MOST_MARKS + 1) - 1;
    if (std::ssize(LevelTransform->Children()) != marks) {
        LevelTransform->DestroyChildren();
        for (int i = 0; i < marks; ++i) Instantiate(LevelMarkPrefab, LevelTransform.Get());
    }

    const auto has = [&](AttributeCode code) { return _skillRecord->IsGetAttribute(code, _userRecord.get(), false); };
    ShowIf(FireAttribute, has(AttributeCode::Fire));
    ShowIf(IceAttribute, has(AttributeCode::Ice));
    ShowIf(EnergyAttribute, has(AttributeCode::Energy));
    ShowIf(RangeOption, _skillRecord->IsGetOption(ElementOption::Range));
    ShowIf(SlashOption, _skillRecord->IsGetOption(ElementOption::Slash));
    ShowIf(CheckObject, _skillRecord->IsInheritance());
}

void CardController::ShowWording() {
    std::vector<size_t> inputs = WordingInputs(*_skillRecord, _userRecord.get());
    if (inputs == _wordedFrom) return;
    _wordedFrom = std::move(inputs);

    CardWording wording = WordCard(*_skillRecord, _userRecord.get());
    _captionText->SetText(_skillRecord->GetName());
    _infoText->SetText(std::move(wording.text));
    // The numbers can change while the notes don't, for instance when only the card's own text
    // differs. The note objects are then kept.
    if (wording.notes == _notes) return;
    _notes = std::move(wording.notes);
    _infoTransform->DestroyChildren();
    for (const auto& [caption, info] : _notes) {
        auto& line = Instantiate<SubInfoController>(_infoPrefab, _infoTransform.Get());
        line.SetInfo(caption, info);
        // New lines must take the current state here, because ShowSubInfo returns early when asked
        // for the state it already has.
        line.GetObject().SetActive(_isSubInfo);
    }
}

void CardController::ShowSubInfo(bool isShow) {
    if (std::exchange(_isSubInfo, isShow) == isShow) return;
    for (Object* line : _infoTransform->Children()) line->SetActive(isShow);
}

void CardController::TouchDown() {
    // A copy, since the callback may bind this card anew.
    const TouchDownCallback action = TouchDownAction;
    if (action && !_isRemoveEffect && !_isDeleted) action(*this);
}

// Only starts the exit: FadeAway, run from Update, finishes it and takes the card out of the deal.
// The flag is set before the canvas is looked up, so without a canvas the card still fades, in its
// old place and with no extra effect.
void CardController::PutoutEffect(UseCode useCode) {
    Object& card = GetObject();
    _isRemoveEffect = true;
    const Canvas* canvas = card.GetComponentInParent<Canvas>();
    if (!canvas) return;

    // The screen position is read before the change of parent and restored after it, so that the
    // card doesn't jump when it leaves its row.
    const Vec2 place = LocalToScreen(card, Vec2(0));
    card.SetParent(canvas->GetObject());
    MoveToScreenPoint(card, place);
    // Use codes other than the two in PutoutPrefab yield an empty prefab, and the card just fades.
    if (const Prefab effect = PutoutPrefab(useCode)) {
        MoveToScreenPoint(Instantiate(effect, card.Parent()), ScreenCenter(*_childObject));
    }
}

// Unlike PutoutEffect, this leaves the deal at once. The card object lives on until the face has
// faded and destroys it.
void CardController::Delete() {
    _isDeleted = true;
    LeaveDeal();
    _cardChildController->DeleteEffect(GetObject());
}

void CardController::DeckInEffect(Handle<Object> target) {
    GetObject().position = Vec3(0);
    GetObject().scale = Vec3(1);
    StartRoutine(FlyTo(std::move(target)));
}

Routine CardController::FlyTo(Handle<Object> target) {
    co_await Seconds{DECK_IN_WAIT};
    Object& card = GetObject();
    const Vec2 start = ScreenCenter(card);
    // The target is looked at only after the wait, as it may have gone by then. The card in that
    // case shrinks where it is.
    const Vec2 goal = target ? ScreenCenter(*target) : start;
    const Vec3 startScale = card.scale;
    for (float elapsed = Clock::Delta(); elapsed < DECK_IN_FLIGHT; elapsed += Clock::Delta()) {
        // A quarter of a second into the flight the share is 0.5: the card is halfway to the goal
        // at half its starting scale.
        const float share = elapsed / DECK_IN_FLIGHT;
        MoveToScreenPoint(card, glm::mix(start, goal, share));
        card.scale = startScale * (1 - share);
        co_await NextFrame{};
    }
    card.Destroy();
}

void CardController::Update() {
    if (_isRemoveEffect) FadeAway();
    // FadeAway may just have destroyed the card, so nothing below may touch it before this check.
    if (!IsAlive()) return;
    Lift();
    if (_cornerIcon) _cornerIcon->GetObject().SetActive(IsHalfCovered());
}

bool CardController::IsHalfCovered() const {
    const Object& card = GetObject();
    const RowLayout* row = card.Parent()->GetComponent<RowLayout>();
    // Negative spacing makes cards overlap. At width 100, a spacing of -60 passes the -50 limit
    // and counts as covered, while -50 itself does not. The last child has no later card on top of
    // it.
    return row && row->Spacing < -card.size.x / 2 && card.Parent()->Children().back() != &card;
}

void CardController::FadeAway() {
    Object& card = GetObject();
    const float loss = removeSpeed * Clock::Delta();
    card.alpha -= loss;
    // Width and height shrink by the same amount as alpha and stop at zero; depth keeps its scale.
    card.scale = {glm::max(Vec2(card.scale) - loss, 0.0f), card.scale.z};
    if (card.alpha > 0) return;
    _isRemoveEffect = false;
    LeaveDeal();
    card.Destroy();
}

void CardController::Lift() {
    float& y = _childObject->position.y;
    // 60 units in 0.15 seconds is a speed of 400 units per second. The min and max below stop the
    // face exactly at selectY or 0, however long the frame was.
    const float step = selectY / selectSpeed * Clock::Delta();
    if (IsSelect) {
        y = std::min(y + step, selectY);
    } else if (y > 0) {
        y = std::max(y - step, 0.0f);
    }
}

// The hand may be holding the face elsewhere.
void CardController::OnDestroy() {
    if (_childObject) _childObject->Destroy();
}

}  // namespace cinder
