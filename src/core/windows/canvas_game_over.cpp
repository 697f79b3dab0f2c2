/*
 * Runs a fixed sequence: the image, the text and the reason's element fade in one after another,
 * then the reason is typed. Only after that does a touch or the key load the result scene.
 */
#include "core/windows/canvas_game_over.h"

#include <algorithm>

#include "core/hub/game_manager.h"
#include "core/input/input_manager.h"
#include "engine/base/clock.h"
#include "rules/run/play_record.h"

namespace cinder {
namespace {

// False once the graphic is opaque.
bool FadeInStep(Graphic& graphic, float seconds) {
    if (graphic.Color.a >= 1) return false;
    // With 3 seconds, a frame of 0.3 seconds adds 0.1. The cap makes the value land on exactly 1.
    graphic.Color.a = std::min(graphic.Color.a + Clock::Delta() / seconds, 1.0f);
    return true;
}

}  // namespace

void CanvasGameOver::Start() {
    // Set before the fades, so the record names the result scene even if no touch ever follows.
    GameManager::PlayRecord().SceneName = SceneName::Result;
    _gameOverImage->Color.a = 0;
    _gameOverText->Color.a = 0;
    _reasonText->MainText->Color.a = 0;
    StartRoutine(Display());
}

Routine CanvasGameOver::Display() {
    while (FadeInStep(*_gameOverImage, BACKGROUND_FADE_TIME)) co_await NextFrame{};
    while (FadeInStep(*_gameOverText, TEXT_FADE_TIME)) co_await NextFrame{};
    while (FadeInStep(*_reasonText->MainText, TEXT_FADE_TIME)) co_await NextFrame{};
    _reasonText->DisplayText(_reason, 0.0f);
    // The typing has already begun here, so LeadsOn stays false until it ends.
    _isTouchable = true;
}

void CanvasGameOver::Update() {
    _prompt->SetActive(LeadsOn());
    if (InputManager::Instance().IsButtonDownA && !GameManager::Instance().IsModal()) Touch();
}

void CanvasGameOver::Touch() {
    if (LeadsOn()) GameManager::Instance().LoadSceneFadeOut(SceneName::Result);
}

}  // namespace cinder
