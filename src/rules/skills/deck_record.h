#pragma once

#include "rules/skills/skill_record.h"

namespace cinder {

// One owned card.
class CardStatus {
public:
    CardStatus() = default;
    CardStatus(std::string id, int order) : _id(std::move(id)), _order(order) {}

    const std::string& ID() const { return _id; }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    int Level() const { return _level; }
    // Throws a DataError when the table has no such skill.
    const cinder::SkillParams& SkillParams() const;

    CINDER_FIELDS(_id, _order, _level);

private:
    std::string _id;
    int _order = 0;
    int _level = 1;
    mutable const cinder::SkillParams* _skillParams = nullptr;
};

// The cards that a unit owns and, in battle, the four piles of their copies. A copy finds its owned card by the
// order number that they share.
class DeckRecord {
public:
    CINDER_NESTED_ENUM(DeckType, None, Normal, Dungeon, Quest);

    // The most cards in a hand.
    static constexpr int MAX_DEAL = 12;

    DeckRecord() = default;
    // Numbers the cards from 1, in the order given.
    DeckRecord(std::vector<CardStatus> attackList, std::vector<CardStatus> defenseList,
               std::vector<CardStatus> jobList);

    int DealNum = 0;     // still to be dealt this turn
    CardList DeckCards;  // the draw pile; one copy may lie in it several times
    CardList DealCards;  // the hand
    CardList DisCards;   // the discard pile
    CardList ConCards;   // consumed

    const std::vector<CardStatus>& SkillList() const { return _skillList; }
    void AddSkillList(const std::string& skillID, int num, bool isPopup);
    void RemoveSkillList(int order);
    void RemoveCategorySkill(DeckType deckType, CategoryCode categoryCode);
    int GetSkillNum(std::string_view id) const;
    // A new copy of each owned card.
    CardList GetAllSkillList() const;
    // Whether some owned card costs that kind of point.
    bool IsNeedPoint(PointCode pointCode) const;
    int GetOrderCard() { return _orderCard++; }
    int GetOrderInstant() { return _orderInstant--; }

    // Makes the draw pile of the owned cards and empties the others.
    void InitBattle();
    void AddBattleDeck(const std::shared_ptr<SkillRecord>& skillRecord, int num);
    // Deals a random card, reshuffling the discards when it must; null when there is none or the hand is full.
    // Given an ID, it deals a one-shot copy of that skill instead, even to a full hand.
    std::shared_ptr<SkillRecord> DrawCard(const std::string& skillID = {});
    const CardList& GetDeckList() const { return DeckCards; }
    // Up to n random consumed cards, of the category of that name when one is given, go back to the draw pile.
    void ReturnCosumptionDeck(int n, std::string_view category);
    void FinishBattle();

    bool IsSound() const;

    CINDER_FIELDS(_orderCard, _orderInstant, _attackList, _defenseList, _skillList, DealNum, DeckCards, DealCards,
                  DisCards, ConCards);

private:
    std::array<const std::vector<CardStatus>*, 3> OwnedLists() const {
        return {&_attackList, &_defenseList, &_skillList};
    }

    int _orderCard = 1;
    int _orderInstant = -1;
    std::vector<CardStatus> _attackList;
    std::vector<CardStatus> _defenseList;
    std::vector<CardStatus> _skillList;
};

// Takes the first occurrence of that very copy out of a pile, if it is there.
void RemoveFirst(CardList& pile, const SkillRecord& card);

}  // namespace cinder
