#pragma once

#include "engine/scene/singleton.h"

namespace cinder {

// Reads the drag and, on desktop builds, keys and pad, once a frame. It stands first in every scene, so that its
// fields are fresh when the directors and windows read them.
class InputManager final : public Component, public Singleton<InputManager> {
public:
    // In canvas units, which are the pixels of a common phone.
    static constexpr float DEADZONE_DRAG_X = 100;
    static constexpr float DEADZONE_DRAG_Y = 50;

    // The direction from where the touch began, so a long drag keeps steering until the finger lifts.
    float HorizontalDrag = 0;
    float VerticalDrag = 0;
    // -1, 0 or 1.
    float HorizontalRawL = 0;
    float VerticalRawL = 0;
    // HorizontalRawL on the frame it leaves the centre, else 0.
    float HorizontalDown_L = 0;

    bool IsButtonA = false;
    bool IsButtonB = false;
    bool IsButtonDownA = false;
    bool IsButtonDownB = false;
    bool IsButtonDownX = false;
    bool IsButtonDownY = false;
    bool IsButtonDownLB = false;
    bool IsButtonDownRB = false;
    bool IsButtonUpA = false;

    // Folds a diagonal press of the direction pad into one direction.
    bool IsOverrideLRawToDpad = true;

    CINDER_FIELDS(IsOverrideLRawToDpad);

private:
    void OnCreate() override { ReplaceInstance(); }
    void Update() override;

    void PollDrag();
    void PollAxes();
    void PollButtons();

    Vec2 _dragStart{0};
    bool _isDragging = false;
    bool _isHorizontalLatched = false;
};

}  // namespace cinder
