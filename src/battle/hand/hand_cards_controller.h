#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"
#include "rules/run/battle_record.h"
#include "views/cards/card_controller.h"

namespace cinder {

// Deals every unit its cards and makes their views, and follows the player's finger: a held card is lifted and
// enlarged, dragging it over the monsters aims it, and letting go there plays it.
class HandCardsController final : public Component, public Singleton<HandCardsController> {
public:
    static constexpr float CARD_MOVESPEEED = 10;
    static constexpr float CARD_EXPANSIONSIZE = 2;

    // From one to four monsters.
    void SetSwipePanel(BattleRecord::Enemies enemyRecords);
    // Makes the views of a resumed battle's hands. They do not count as dealt.
    void SetFullDeal();

    // The hero's cards in the row, the held one included and those already played left out.
    std::vector<Handle<CardController>> Cards() const;
    // Whether a card is held.
    bool IsSelect() const { return static_cast<bool>(_selectCardController); }

    // Ignored outside the hero's command.
    void TouchDownCard(CardController& cardController);
    void TouchUpCard();
    void SwipeEnter(int no);
    void SwipeExit();
    // Both do nothing while no card is held.
    void ActionCard();
    void CancelCard();

    // The director's two answers to ActionCard.
    void ResetSelectCard(ISkillCard& skillCard);
    void DeleteSelctCard(ISkillCard& skillCard);

    CINDER_FIELDS(_cardsLayout, _canvasEffectTransform, _swipePanels, _targetMark, _selectEffect);

private:
    void OnCreate() override { ReplaceInstance(); }
    void Update() override;
    void LateUpdate() override;

    void Deal();
    void CreateCard(const std::shared_ptr<UnitRecord>& unitRecord, std::shared_ptr<SkillRecord> skillRecord,
                    bool isDeal);
    int NearestStanding(int no) const;
    void EnlargeHeldCard(Object& face);
    void DragHeldCard(Object& face);
    void Aim();
    void LetGo();
    void SpaceRow();

    Handle<RowLayout> _cardsLayout;
    // Where the held card's face is shown.
    Handle<Object> _canvasEffectTransform;
    // A set for each number of monsters.
    std::array<Handle<Object>, 4> _swipePanels;
    Handle<Object> _targetMark;
    Handle<Object> _selectEffect;

    BattleRecord::Enemies _enemyRecords;
    Handle<Object> _activeSwipePanel;
    int _swaipeTargetNo = -1;
    bool _isSwipe = false;
    int cardNumber = 0;
    float _lagTimer = 0;
    Handle<CardController> _selectCardController;
};

// The part of the screen over one monster, while a card is held.
class SwipePanel final : public Component, public PointerHandler {
public:
    void OnPointerEnter() override { HandCardsController::Instance().SwipeEnter(_no); }
    void OnPointerExit() override { HandCardsController::Instance().SwipeExit(); }

    CINDER_FIELDS(_no);

private:
    int _no = 0;
};

}  // namespace cinder
