/*
 * Fills one layout with small cards from the hero's whole collection, the craftable cards or the
 * battle deck. Touching a small card copies its number, user and record to the enlarged card.
 */
#include "camp/skills/skill_list_controller.h"

#include "rules/run/current_game.h"
#include "rules/skills/skill_data.h"
#include "rules/units/hero_record.h"

namespace cinder {

void SkillListController::ShowHeroSkillList() {
    ShowCards(CurrentGame::Hero().DeckRecord().GetAllSkillList());
}

void SkillListController::ShowSkillList() {
    ShowCards(SkillData::Instance().GetCraftSkillRecords());
}

void SkillListController::ShowBattleSkillList() {
    ShowCards(CurrentGame::Hero().DeckRecord().DeckCards);
}

void SkillListController::ShowCards(const CardList& cards) {
    // Each call replaces the cards of the previous list, so callers can use it again to refresh
    // after a change.
    _layoutTransform->DestroyChildren();
    for (const auto& record : cards) {
        auto& card = Instantiate<CardController>(_cardPrefab, _layoutTransform.Get());
        card.SetSkill(_cardNo, CurrentGame::Hero().shared_from_this(), record,
                      Bind(this, &SkillListController::ShowCardInfo), {});
        card.ShowSkill(false);
    }
}

void SkillListController::ShowCardInfo(CardController& card) {
    _cardInfoObject->SetActive(true);
    // The callbacks stay empty here, so the enlarged card does not react by enlarging itself.
    _infoController->SetSkill(card.CardNumber(), card.UserRecord(), card.SkillRecord(), {}, {});
    _infoController->ShowSkill(true);
}

void SkillListController::HideCardInfo() {
    _infoController->ShowSubInfo(false);
    _cardInfoObject->SetActive(false);
}

}  // namespace cinder
