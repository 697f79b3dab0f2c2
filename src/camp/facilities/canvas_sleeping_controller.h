#pragma once

#include "core/windows/window_animation_controller.h"
#include "rules/floors/cell.h"

namespace cinder {

// The dark that falls over a sleep. Its animation calls Sleeping at the darkest moment and FinishSleep at the end.
// It is no window, but it keeps the scene from taking input, since the windows under it may be gone.
class CanvasSleepingController final : public Component {
public:
    // Makes one and starts it. `gridPosition` is the cell that the sleep uses up, and the window, if there is one
    // and it still exists, shows again after `onSleepingFinish`.
    static void Show(Cell gridPosition, Handle<WindowAnimationController> window, Action onSleepingFinish);

    void Init(Cell gridPosition, Handle<WindowAnimationController> windowAnimationController, Action onSleepingFinish);
    void Sleeping();
    void FinishSleep();

    CINDER_FIELDS(_sound);
    CINDER_HANDLERS(Sleeping, FinishSleep);

private:
    void OnCreate() override;
    void OnDestroy() override;

    SoundClip _sound;
    Cell _gridPosition;
    Handle<WindowAnimationController> _windowAnimationController;
    Action _onSleepingFinish;
};

// How long a window waits, once it starts to hide, before the dark begins to fall.
inline constexpr Seconds BEFORE_SLEEP{0.5f};

}  // namespace cinder
