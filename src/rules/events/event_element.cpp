/*
 * Looks up the text of an event page by its ID.
 */
#include "rules/events/event_element.h"

#include "rules/sheets/localize_data.h"

namespace cinder {

std::string EventTextLine::GetText() const {
    return LocalizeData::GetLocalize(_textID);
}

}  // namespace cinder
