/*
 * Asks the owner to drop the card by its number, and does nothing for a card without an owner.
 */
#include "views/cards/card_view.h"

#include "rules/units/unit_record.h"

namespace cinder {

void CardView::LeaveDeal() {
    if (_userRecord) _userRecord->RemoveDealCard(_cardNumber);
}

}  // namespace cinder
