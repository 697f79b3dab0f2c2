#pragma once

#include "rules/skills/skill_record.h"
#include "views/cards/card_controller.h"

namespace cinder {

// A list of cards. The one last pressed is shown enlarged, with its notes.
class SkillListController final : public Component {
public:
    // The cards that the hero owns, those that can be learned, and the draw pile of the battle under way.
    void ShowHeroSkillList();
    void ShowSkillList();
    void ShowBattleSkillList();

    void ShowCardInfo(CardController& card);
    void HideCardInfo();

    CINDER_FIELDS(_layoutTransform, _cardPrefab, _cardInfoObject, _infoController, _cardNo);
    CINDER_HANDLERS(HideCardInfo);

private:
    void ShowCards(const CardList& cards);

    Handle<Object> _layoutTransform;
    Prefab _cardPrefab;
    Handle<Object> _cardInfoObject;
    Handle<CardController> _infoController;
    int _cardNo = 0;
};

}  // namespace cinder
