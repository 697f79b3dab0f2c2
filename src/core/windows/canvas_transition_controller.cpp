/*
 * Plays one curtain routine at a time: a fade of a single image, a wipe with two images, or the
 * removal of the curtain. Every transition marks the curtain as modal, and only Clear gives that
 * up. The completion action waits in a member until a fade or wipe has ended.
 */
#include "core/windows/canvas_transition_controller.h"

#include <algorithm>

#include "core/hub/game_manager.h"
#include "engine/base/clock.h"

namespace cinder {

void CanvasTransitionController::Transition(Action onCompleted, TransitionMode mode, std::string info, Color color,
                                            float speed, float startTime, float waitTime) {
    GameManager::Instance().SetModal(GetObject());
    OnCompleted = std::move(onCompleted);
    // Without this, an older routine would go on writing to the same images and would run the
    // newer action at its end.
    StopRoutines();
    if (mode == TransitionMode::Clear) {
        StartRoutine(Clear(startTime));
    } else if (mode == TransitionMode::Encount) {
        StartRoutine(Wipe(color, speed, startTime));
    } else {
        StartRoutine(Fade(mode, std::move(info), color, speed, startTime, waitTime));
    }
}

Routine CanvasTransitionController::Fade(TransitionMode mode, std::string info, Color color, float speed,
                                         float startTime, float waitTime) {
    co_await Seconds{startTime};
    const bool isOut = mode == TransitionMode::FadeOut;
    const float targetAlpha = isOut ? 1 : 0;
    // Change per second, with its sign: a fade of 0.5 seconds gives 2 on the way out and -2 on the
    // way in.
    const float changeAlpha = (isOut ? 1 : -1) / speed;

    // A curtain that is reused goes on from how dark it is, so the scene under it never flashes through.
    float alpha = isOut ? _fadeImage->Color.a : 1;
    _infoText->SetText("");
    _fadeImage->Color = color.WithAlpha(alpha);
    // The exact comparison ends because the clamp lands on precisely 0 or 1.
    while (alpha != targetAlpha) {
        alpha = std::clamp(alpha + changeAlpha * Clock::Delta(), 0.0f, 1.0f);
        _fadeImage->Color = color.WithAlpha(alpha);
        co_await NextFrame{};
    }

    _infoText->SetText(info);
    co_await Seconds{waitTime};
    RunIfSet(OnCompleted);
}

Routine CanvasTransitionController::Wipe(Color color, float speed, float startTime) {
    co_await Seconds{startTime};
    _encountImage0->Color = color;
    _encountImage1->Color = color;

    // These references are held across frames, so both images must outlive the routine. The
    // heights grow from the scale they have now, and the loop ends once either reaches 1, so both
    // end full only if they start equal.
    float& first = _encountImage0->GetObject().scale.y;
    float& second = _encountImage1->GetObject().scale.y;
    while (first < 1 && second < 1) {
        first = std::min(first + Clock::Delta() / speed, 1.0f);
        second = std::min(second + Clock::Delta() / speed, 1.0f);
        co_await NextFrame{};
    }
    RunIfSet(OnCompleted);
}

Routine CanvasTransitionController::Clear(float startTime) {
    co_await Seconds{startTime};
    // Gives up the modal state while the object still exists, so that the hub is not left with a
    // destroyed one.
    GameManager::Instance().RemoveModal(GetObject());
    GetObject().Destroy();
}

}  // namespace cinder
