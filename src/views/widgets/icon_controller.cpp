/*
 * Passes each setter on to helpers that check the handle first, so a template may leave out the
 * picture or either text.
 */
#include "views/widgets/icon_controller.h"

#include "views/widgets/optional_parts.h"

namespace cinder {

void IconController::SetImage(const Sprite& sprite) {
    ShowIcon(_iconImage, sprite);
}

void IconController::SetCaption(std::string text) {
    ShowText(_captionText, std::move(text));
}

void IconController::SetInfo(std::string text) {
    ShowText(_infoText, std::move(text));
}

}  // namespace cinder
