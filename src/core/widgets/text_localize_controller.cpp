/*
 * Shows a fixed translation, or types a message by revealing more of a text that is already set.
 * Update drives both the typing and the clear countdown. The displaying flag guards the shared
 * text and counters, so a new message is refused until the current one has ended.
 */
#include "core/widgets/text_localize_controller.h"

#include "engine/base/clock.h"
#include "engine/ui/rich_text.h"
#include "rules/sheets/localize_data.h"

namespace cinder {

void TextLocalizeController::OnCreate() {
    if (!MainText) MainText = GetComponent<Text>();
    if (!LocalizeID.empty()) MainText->SetText(LocalizeData::GetLocalize(LocalizeID));
}

void TextLocalizeController::DisplayText(std::string text, float clearTime) {
    if (_isDisplaying) return;
    _clearTime = clearTime;
    BeginTyping(std::move(text));
}

void TextLocalizeController::DisplayText(std::string text, Action callback) {
    if (_isDisplaying) return;
    _callback = std::move(callback);
    BeginTyping(std::move(text));
}

// The element holds the whole text from the start, so that its lines do not wrap anew with every letter.
void TextLocalizeController::BeginTyping(std::string text) {
    _text = std::move(text);
    _length = CountUnits(_text);
    _currentIndex = 0;
    _time = 0;
    _isDisplaying = true;
    MainText->SetText(_text);
    MainText->ShowFirstUnits(0);
}

void TextLocalizeController::FullText() {
    MainText->SetText(_text);
    _isDisplaying = false;
}

void TextLocalizeController::ResetText() {
    MainText->SetText("");
    _isDisplaying = false;
}

void TextLocalizeController::Update() {
    if (_isDisplaying && !TypeStep()) return;
    if (_clearTime <= 0) return;
    _clearTime -= Clock::Delta();
    if (_clearTime <= 0) ResetText();
}

bool TextLocalizeController::TypeStep() {
    _time += Clock::Delta();
    if (_time < DisplaySpeed) return false;
    // The index runs from 0 to the length inclusive, and one further step ends the typing. Three
    // units take four steps, showing 0, 1, 2 and 3, and the fifth ends it.
    if (_currentIndex > _length) {
        _isDisplaying = false;
        // The flag is already down and the member already empty when the callback runs, so it can
        // start the next message with a callback of its own.
        RunIfSet(std::exchange(_callback, {}));
        return false;
    }
    MainText->ShowFirstUnits(_currentIndex++);
    // Surplus time is dropped, so at most one more unit appears per frame, however long the frame
    // was.
    _time = 0;
    return true;
}

}  // namespace cinder
