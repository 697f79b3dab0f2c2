/*
 * Keeps the cards that a unit owns apart from the copies that a battle moves between piles.
 * InitBattle fills the draw pile with fresh copies, DrawCard moves one at a time to the hand, and
 * an empty draw pile is refilled from the discards. Owned cards are numbered from 1 upwards and
 * unnumbered cards that join a battle from -1 downwards, which keeps the two ranges apart. IsSound
 * checks the lists and piles against the skill table, since SkillParams throws on an unknown ID.
 */
#include "rules/skills/deck_record.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "rules/run/current_game.h"
#include "rules/sheets/system_data.h"
#include "rules/skills/skill_data.h"

namespace cinder {
namespace {

bool IsKnownSkill(std::string_view id) {
    return SkillData::Instance().GetSkillParams(id) != nullptr;
}

// The pile must not be empty; both callers check that first. The pointer is copied before the
// removal, which keeps the card alive if the pile was its last owner. A card with two entries is
// twice as likely to come up, and loses one of them.
std::shared_ptr<SkillRecord> TakeAtRandom(CardList& pile) {
    std::shared_ptr<SkillRecord> card = pile[Random::Range(0, static_cast<int>(pile.size()))];
    RemoveFirst(pile, *card);
    return card;
}

}  // namespace

const SkillParams& CardStatus::SkillParams() const {
    // The first call looks the row up and keeps its address, so later calls skip the search. A
    // failed look-up throws and keeps nothing.
    if (!_skillParams) _skillParams = &SkillData::Instance().RequireSkillParams(_id);
    return *_skillParams;
}

void RemoveFirst(CardList& pile, const SkillRecord& card) {
    const auto found = std::ranges::find_if(pile, [&](const auto& entry) { return entry.get() == &card; });
    if (found != pile.end()) pile.erase(found);
}

DeckRecord::DeckRecord(std::vector<CardStatus> attackList, std::vector<CardStatus> defenseList,
                       std::vector<CardStatus> jobList)
    : _attackList(std::move(attackList)), _defenseList(std::move(defenseList)), _skillList(std::move(jobList)) {
    // The three lists share one counter: with 2, 1 and 3 cards they get 1 to 2, 3, and 4 to 6, and
    // the next card added gets 7.
    for (auto* list : {&_attackList, &_defenseList, &_skillList}) {
        for (CardStatus& card : *list) card.SetOrder(GetOrderCard());
    }
}

void DeckRecord::AddSkillList(const std::string& skillID, int num, bool isPopup) {
    for (int i = 0; i < num; ++i) {
        // Each card gets a number of its own, so RemoveSkillList can take out one of several cards
        // with the same ID.
        _skillList.emplace_back(skillID, GetOrderCard());
        if (isPopup && CurrentGame::Links().popups) CurrentGame::Links().popups->SetPopup(SkillRecord(skillID));
    }
}

void DeckRecord::RemoveSkillList(int order) {
    std::erase_if(_skillList, [&](const CardStatus& card) { return card.Order() == order; });
}

void DeckRecord::RemoveCategorySkill(DeckType, CategoryCode categoryCode) {
    std::erase_if(_skillList, [&](const CardStatus& card) { return card.SkillParams().CategoryCode == categoryCode; });
}

int DeckRecord::GetSkillNum(std::string_view id) const {
    return static_cast<int>(std::ranges::count(_skillList, id, &CardStatus::ID));
}

CardList DeckRecord::GetAllSkillList() const {
    CardList copies;
    for (const auto* list : OwnedLists()) {
        for (const CardStatus& card : *list) {
            copies.push_back(std::make_shared<SkillRecord>(card.ID()));
            copies.back()->SetOrder(card.Order());
        }
    }
    return copies;
}

bool DeckRecord::IsNeedPoint(PointCode pointCode) const {
    const auto costsIt = [&](const CardStatus& card) { return card.SkillParams().GetPoint(pointCode) > 0; };
    return std::ranges::any_of(OwnedLists(), [&](const auto* list) { return std::ranges::any_of(*list, costsIt); });
}

void DeckRecord::InitBattle() {
    // Only the counter of the battle's own cards starts again; that of the owned cards runs on.
    _orderInstant = -1;
    for (CardList* pile : {&DeckCards, &DealCards, &DisCards, &ConCards}) pile->clear();
    for (const auto& copy : GetAllSkillList()) AddBattleDeck(copy, 1);
    const SystemData::IdList* debugSkills = SystemData::Instance().HeroSkill();
    if (!debugSkills) return;
    for (const std::string& id : *debugSkills) {
        if (IsKnownSkill(id)) AddBattleDeck(std::make_shared<SkillRecord>(id), 1);
    }
}

void DeckRecord::AddBattleDeck(const std::shared_ptr<SkillRecord>& skillRecord, int num) {
    // 0 stands for a card without a number. Copies of owned cards bring theirs and keep it; the
    // first card that comes with 0 gets -1, the next -2.
    if (skillRecord->Order() == 0) skillRecord->SetOrder(GetOrderInstant());
    // With num at 3, three entries point at one record and share its number. A negative num adds
    // nothing.
    DeckCards.insert(DeckCards.end(), std::max(num, 0), skillRecord);
}

std::shared_ptr<SkillRecord> DeckRecord::DrawCard(const std::string& skillID) {
    if (!skillID.empty()) {
        DealCards.push_back(std::make_shared<SkillRecord>(skillID));
        DealCards.back()->SetOneShot(true);
        return DealCards.back();
    }
    // The refill comes before the check on the hand, so a draw with 12 cards in hand still moves
    // the discards into an empty draw pile, then returns null.
    if (DeckCards.empty()) {
        for (const auto& card : std::exchange(DisCards, {})) AddBattleDeck(card, 1);
    }
    if (DeckCards.empty() || DealCards.size() >= MAX_DEAL) return nullptr;
    return DealCards.emplace_back(TakeAtRandom(DeckCards));
}

void DeckRecord::ReturnCosumptionDeck(int n, std::string_view category) {
    // Picks from a filtered copy, so cards of other categories stay in ConCards. Each pick leaves
    // both lists: with 2 candidates and n at 5, the loop ends after 2.
    CardList candidates = ConCards;
    if (!category.empty()) {
        std::erase_if(candidates, [&](const auto& card) { return NameOf(card->GetCategoryCode()) != category; });
    }
    for (int i = 0; i < n && !candidates.empty(); ++i) {
        const std::shared_ptr<SkillRecord> card = TakeAtRandom(candidates);
        AddBattleDeck(card, 1);
        RemoveFirst(ConCards, *card);
    }
}

// The piles stay as they are: the next battle makes its own copies.
void DeckRecord::FinishBattle() {
    for (const auto& copy : GetAllSkillList()) copy->FinishedBattle();
}

bool DeckRecord::IsSound() const {
    for (const auto* list : OwnedLists()) {
        if (!std::ranges::all_of(*list, IsKnownSkill, &CardStatus::ID)) return false;
    }
    for (const CardList* pile : {&DeckCards, &DealCards, &DisCards, &ConCards}) {
        // The null test has to come first, as the ID is read through the pointer.
        if (!std::ranges::all_of(*pile, [](const auto& card) { return card && IsKnownSkill(card->ID); })) return false;
    }
    return true;
}

}  // namespace cinder
