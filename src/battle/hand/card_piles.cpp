/*
 * Takes card records out of a unit's DealCards and files them by use code, singly as uses resolve
 * or together when the turn ends.
 */
#include "battle/hand/card_piles.h"

#include <utility>

#include "rules/units/unit_record.h"

namespace cinder {

void MoveSkillCard(UnitRecord& userRecord, const std::shared_ptr<SkillRecord>& record) {
    DeckRecord& deck = userRecord.DeckRecord();
    RemoveFirst(deck.DealCards, *record);
    if (record->GetUseCode() == UseCode::Tactical) {
        deck.ConCards.push_back(record);
    } else if (record->GetUseCode() == UseCode::Oneshot || record->IsOneShot()) {
        deck.RemoveSkillList(record->Order());
    } else {
        deck.DisCards.push_back(record);
    }
}

void PutAwayHand(UnitRecord& userRecord) {
    DeckRecord& deck = userRecord.DeckRecord();
    // DealCards is emptied before the loop, which walks its own copy of the list. A Remited card
    // is dropped from the hand without entering either pile.
    for (const std::shared_ptr<SkillRecord>& record : std::exchange(deck.DealCards, {})) {
        record->Dested();
        if (record->GetUseCode() == UseCode::Fadeout) {
            deck.ConCards.push_back(record);
        } else if (record->GetUseCode() != UseCode::Remited) {
            deck.DisCards.push_back(record);
        }
    }
}

}  // namespace cinder
