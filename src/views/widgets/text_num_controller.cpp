/*
 * Moves the displayed number one step per frame towards the set value and rewrites the text only
 * in frames where it changes.
 */
#include "views/widgets/text_num_controller.h"

#include "views/widgets/optional_parts.h"

namespace cinder {

void TextNumController::Update() {
    if (_displayValue == _realValue) return;
    _displayValue += _realValue > _displayValue ? 1 : -1;
    ShowNumber(_text, _displayValue);
}

}  // namespace cinder
