/*
 * Types text into MainText unit by unit, holding it as two strings: _before, which is fixed, and
 * _text, of which the first _currentIndex units show. SetText and SetReturn first fold the typed
 * units into _before, so a call in mid-line loses nothing that was on the screen. Update advances
 * the count and, at the end, starts the routine that runs the action.
 */
#include "views/widgets/text_epilogue_controller.h"

#include "engine/base/clock.h"

namespace cinder {

void TextEpilogueController::SetText(std::string text, Action action, float displaySpeed) {
    KeepTyped();
    // Replaces whatever KeepTyped left, so the untyped rest of an interrupted text is dropped.
    _text = std::move(text);
    _length = CountUnits(_text);
    _action = std::move(action);
    _displaySpeed = displaySpeed;
    _time = 0;
    _isDisplaying = true;
    Show();
}

void TextEpilogueController::SetReturn() {
    KeepTyped();
    // In mid-line the break falls at the typing position: with "ab" typed of "abcd", "cd" goes on
    // in the new line.
    _before += '\n';
    Show();
}

void TextEpilogueController::KeepTyped() {
    if (_isDisplaying) {
        // This view points into _text, so it must be appended before the erase moves those bytes.
        const std::string_view typed = FirstUnits(_text, _currentIndex);
        _before += typed;
        _text.erase(0, typed.size());
    } else {
        _before = MainText->GetText();
        _text.clear();
    }
    _length = CountUnits(_text);
    _currentIndex = 0;
}

// The whole line is laid out from the start, so that no word jumps to the next line halfway.
void TextEpilogueController::Show() {
    MainText->SetText(_before + _text);
    MainText->ShowFirstUnits(CountUnits(_before) + _currentIndex);
}

void TextEpilogueController::Update() {
    if (!_isDisplaying) return;
    _time += Clock::Delta();
    if (_time < _displaySpeed) return;
    // Reached one interval after the last unit appeared; an empty text also waits one interval and
    // then finishes.
    if (_currentIndex >= _length) {
        _isDisplaying = false;
        return StartRoutine(Finish());
    }
    _time = 0;
    ++_currentIndex;
    Show();
}

Routine TextEpilogueController::Finish() {
    co_await Seconds{1};
    RunIfSet(_action);
}

}  // namespace cinder
