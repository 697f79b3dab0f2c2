/*
 * Shows the texts of _messages one after another and breaks off once for the look up. Touch picks
 * the next step from _lookUp and _messageIndex, and PauseToLookUp calls Touch itself when its wait
 * is over, so the story goes on without a press. After the last page the window closes and hands
 * over to the tutorial.
 */
#include "dungeon/windows/canvas_awake_controller.h"

#include "dungeon/party/player_controller.h"
#include "rules/sheets/localize_data.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

constexpr size_t MESSAGE_BEFORE_LOOK_UP = 1;
constexpr float LOOK_UP_TIME = 3;

}  // namespace

void CanvasAwakeController::StartCanvas() {
    _buttonTouch->OnClickCallback = Bind(this, &CanvasAwakeController::Touch);
    ShowMessage();
}

void CanvasAwakeController::ShowMessage() {
    _text->DisplayText(LocalizeData::GetLocalize(_messages.at(_messageIndex)), 0);
}

void CanvasAwakeController::Touch() {
    if (_lookUp == LookUp::Running) return;
    if (_text->IsDisplaying()) return _text->FullText();
    // Index 1 is the second page. The index stays there during the pause, so the Touch that ends
    // it finds Done and moves on to index 2.
    if (_lookUp == LookUp::Ahead && _messageIndex == MESSAGE_BEFORE_LOOK_UP) return StartRoutine(PauseToLookUp());
    ++_messageIndex < _messages.size() ? ShowMessage() : TouchClose();
}

Routine CanvasAwakeController::PauseToLookUp() {
    _text->ResetText();
    _lookUp = LookUp::Running;
    PlayerController::Instance().OnLookUp();
    GetObject().alpha = 0;
    co_await Seconds{LOOK_UP_TIME};
    GetObject().alpha = 1;
    _lookUp = LookUp::Done;
    Touch();
}

void CanvasAwakeController::TouchClose() {
    Close([] { ShowTutorial(TutorialType::Move1); });
}

}  // namespace cinder
