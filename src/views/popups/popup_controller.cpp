/*
 * Fills a notice with icon, name and count, the count following directly on the localized
 * "CraftGet" text.
 */
#include "views/popups/popup_controller.h"

#include "rules/sheets/localize_data.h"
#include "views/widgets/optional_parts.h"

namespace cinder {

void PopupController::Init(const Sprite& icon, std::string name, int num) {
    ShowIcon(_iconImage, icon);
    ShowText(_nameText, std::move(name));
    ShowText(_numText, fmt::format("{}{}", LocalizeData::GetLocalize("CraftGet"), num));
}

}  // namespace cinder
