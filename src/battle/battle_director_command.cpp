// What the player does during the hero's command: playing cards, ending the turn, and the keys for both.

#include <algorithm>

#include "battle/battle_director.h"
#include "battle/hand/card_piles.h"
#include "battle/skills/skill_manager.h"
#include "core/data/data_manager.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "core/windows/canvas_base_controller.h"
#include "rules/run/play_record.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/system_data.h"
#include "views/status/team_status_controller.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {

// Monsters' icons call this too and skip the acceptance test. A refused card has its face put back
// and nothing else changes. An accepted one loses its view at once, but its record stays in
// DealCards until FinishSkill, which the skill engine calls back.
void BattleDirector::SkillAction(ISkillCard& skillCard) {
    if (skillCard.UserRecord()->IsHero() && !AcceptsCard(*skillCard.SkillRecord())) {
        return _handCardsController->ResetSelectCard(skillCard);
    }
    _handCardsController->DeleteSelctCard(skillCard);
    isSkillable = false;
    SkillManager::Instance().SetSkill({skillCard, BootCode::Use, nullptr, Bind(this, &BattleDirector::FinishSkill)});
}

// Outside the hero's command the answer is a silent no, while a card that is refused for itself
// also sounds the error. FreePoint() waives the conditions along with the costs, but not the need
// for a use element.
bool BattleDirector::AcceptsCard(const SkillRecord& card) {
    if (_isBattleFinish || !_isHeroCommand) return false;
    const bool isPlayable = !card.SkillParams().UseElement.empty() &&
                            (SystemData::Instance().FreePoint() || (CanPayFor(card) && IsAllowedByConditions(card)));
    if (!isPlayable) SoundManager::Instance().PlayErrorSE();
    return isPlayable;
}

// Against the points as they stand: costs are paid when a use resolves, so two quick cards can overdraw them.
bool BattleDirector::CanPayFor(const SkillRecord& card) {
    // Tests one pool and marks its window when it falls short. With 2 points against a cost of 3,
    // 2 >= 3 fails and SetColor() runs.
    const auto covers = [&](PointCode pool, auto costOf, SkillPointController& window) {
        if (_heroRecord->GetPoint(pool) >= costOf(card, _heroRecord.get(), false)) return true;
        window.SetColor();
        return false;
    };
    // The && stops at the first pool that falls short, so one window is marked even when two pools
    // are lacking.
    return covers(PointCode::SkillPoint, SkillManager::GetSkillPoint, *SPController) &&
           covers(PointCode::ArrowPoint, SkillManager::GetArrowPoint, *APController) &&
           covers(PointCode::FuelPoint, SkillManager::GetFuelPoint, *FPController);
}

// Music needs either of the two song categories, not both. DisableBuff stops a card of whatever
// category unless its IsUnchDisableSkill is set, and is tested before the attack ban, so a card
// that fails both shows no condition effect.
bool BattleDirector::IsAllowedByConditions(const SkillRecord& card) {
    HeroRecord& hero = *_heroRecord;
    const SkillParams& skill = card.SkillParams();
    if (skill.CategoryCode == CategoryCode::Music && !hero.IsConditionCategory(ConditionCategory::Song) &&
        !hero.IsConditionCategory(ConditionCategory::Song2)) {
        return false;
    }
    if (!skill.IsUnchDisableSkill && hero.Holds(ConditionCode::DisableBuff)) return false;
    if (skill.IsAttackSkill() && hero.Holds(ConditionCode::DisableAttackSkill)) {
        TeamStatusController::Instance().ShowConditionEffect(ConditionCode::DisableAttackSkill);
        return false;
    }
    return true;
}

void BattleDirector::FinishSkill(ISkillCard& skillCard) {
    UnitRecord& user = *skillCard.UserRecord();
    if (user.IsHero()) {
        SoundManager::Instance().PlaySE(SECode::PlayCard);
        GameManager::TeamRecord().RecordSkill();
    }
    // The record must leave the hand before UpdateInfo, which also looks for victory, and before
    // isSkillable lets TouchTurn through again.
    MoveSkillCard(user, skillCard.SkillRecord());
    UpdateInfo();
    isSkillable = true;
}

// A second card may still be queued after the first has resolved. Its record is in the hand until then, and would
// land in two piles if the hand were put away under it.
void BattleDirector::TouchTurn() {
    if (!_isHeroCommand || !isSkillable || _isBattleFinish) return;
    const size_t cardsShown = _handCardsController->Cards().size();
    // A played card leaves the row at once and DealCards later. With three cards held and one
    // queued, 2 < 3 refuses the end of the turn while the engine is booting; once FinishSkill has
    // run, both counts are 2.
    if (cardsShown < _heroRecord->DeckRecord().DealCards.size() && SkillManager::Instance().IsBooting()) return;

    // Puts a lifted card back in the row. The count taken above still holds, because Cards()
    // includes the held card.
    _handCardsController->CancelCard();
    SoundManager::Instance().PlayTouchSE();
    _buttonTurn->GetObject().SetActive(false);
    // Stops dealing and further plays, and makes a second call return at the top, so EndHeroTurn
    // is started once. If it stayed set, Deal would show the button again on the next frame.
    _isHeroCommand = false;
    GameManager::BattleRecord()->SetIsDealed(false);
    _heroRecord->DestSkillNum = static_cast<int>(cardsShown);
    StartRoutine(EndHeroTurn());
}

void BattleDirector::TouchDeck() {
    if (GameManager::Instance().IsModal()) return;
    SoundManager::Instance().PlaySE("Bag");
    Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasBattleDeckPrefab).Open();
}

void BattleDirector::TouchConfig() {
    if (GameManager::Instance().IsModal() && DataManager::Instance().IsLoad()) return;
    SoundManager::Instance().PlayTouchSE();
    Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasConfigPrefab).Open();
}

void BattleDirector::ShowEnemyCardInfo(std::shared_ptr<UnitRecord> unitRecord,
                                       std::shared_ptr<SkillRecord> skillRecord) {
    // The same view serves for whichever card is shown. Its two touch callbacks are left empty, so
    // it cannot be lifted like a card of the hand.
    _enemyCardInfo->SetSkill(-1, std::move(unitRecord), std::move(skillRecord), {}, {});
    _enemyCardInfo->ShowSkill(true);
    _enemyCardInfo->GetObject().SetActive(true);
}

void BattleDirector::UpdateInput() {
    const InputManager& input = InputManager::Instance();
    // A finger, or the end of the turn, may have put the lifted card back.
    _isSelectSkill = _isSelectSkill && _handCardsController->IsSelect();

    // The choice cannot move while the keys hold a card. Going right is not bounded here, as
    // UpdateSelectCard does that; going left stops at 0, and the initial -1 stays until right
    // makes it 0.
    if (input.HorizontalDown_L != 0 && !_isSelectSkill) {
        if (input.HorizontalDown_L > 0) ++_selectSkillCard;
        if (input.HorizontalDown_L < 0 && _selectSkillCard > 0) --_selectSkillCard;
        UpdateSelectCard();
    }
    if (input.IsButtonDownA && !CanvasTutorialController::AwaitsTouch()) ButtonCardSelect();
    if (input.IsButtonDownY && _buttonTurn->GetObject().IsShown()) TouchTurn();
    // With a card lifted by the keys this button puts it back, and otherwise it opens the
    // settings. The flag is still set after CancelCard and is cleared at the top of the next call.
    if (input.IsButtonDownB && _isSelectSkill) {
        _handCardsController->CancelCard();
    } else if (input.IsButtonDownB) {
        TouchConfig();
    }
}

void BattleDirector::ButtonCardSelect() {
    // The first press lifts the chosen card and the second plays it. The exchange clears the flag
    // before ActionCard, so a refused card has to be lifted again.
    if (std::exchange(_isSelectSkill, false)) return _handCardsController->ActionCard();
    const std::vector<Handle<CardController>> cards = _handCardsController->Cards();
    // The row may have shrunk since the choice was last clamped, so the index can point past its
    // end.
    if (_selectSkillCard < 0 || _selectSkillCard >= std::ssize(cards)) return;
    _handCardsController->TouchDownCard(*cards[_selectSkillCard]);
    // Set even if TouchDownCard declined to lift the card; the next UpdateInput then finds nothing
    // held and drops it.
    _isSelectSkill = true;
}

void BattleDirector::UpdateSelectCard() {
    const std::vector<Handle<CardController>> cards = _handCardsController->Cards();
    // With three cards a choice of 3 falls back to 2, and with none it becomes -1. The cast comes
    // before the subtraction because an unsigned 0 - 1 would wrap.
    _selectSkillCard = std::min(_selectSkillCard, static_cast<int>(cards.size()) - 1);
    for (int i = 0; i < std::ssize(cards); ++i) {
        cards[i]->IsSelect = i == _selectSkillCard && cards[i]->GetObject().IsActive();
    }
}

}  // namespace cinder
