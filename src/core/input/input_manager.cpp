/*
 * Samples the pointer, the axes and the buttons into public fields that other code reads. The drag
 * is measured on every platform, while axes and buttons are polled on a PC or when no system data
 * exists. Drag and axis polling keep state between frames, which tells a new gesture or press from
 * one that goes on.
 */
#include "core/input/input_manager.h"

#include <cmath>

#include "engine/input/input.h"
#include "rules/sheets/system_data.h"

namespace cinder {

void InputManager::Update() {
    PollDrag();
    if (SystemData::Exists() && !SystemData::Instance().IsPC()) return;
    PollAxes();
    PollButtons();
}

void InputManager::PollDrag() {
    if (Input::IsPointerDown()) {
        _dragStart = Input::PointerPosition();
        _isDragging = true;
    } else if (!_isDragging) {
        // A touch that began in the scene before this one has no start to measure from.
        return;
    } else if (Input::IsPointerHeld()) {
        const Vec2 drag = Input::PointerPosition() - _dragStart;
        const float length = std::hypot(drag.x, drag.y);
        // Each axis has its own dead zone and keeps its former value inside it. A drag of (120,
        // 50) has length 130, so HorizontalDrag becomes 0.92 and VerticalDrag stays as it was.
        // Past a dead zone the length cannot be 0.
        if (std::abs(drag.x) > DEADZONE_DRAG_X) HorizontalDrag = drag.x / length;
        if (std::abs(drag.y) > DEADZONE_DRAG_Y) VerticalDrag = drag.y / length;
    } else {
        HorizontalDrag = 0;
        VerticalDrag = 0;
        _isDragging = false;
    }
}

void InputManager::PollAxes() {
    HorizontalRawL = Input::GetAxisRaw("Horizontal");
    VerticalRawL = Input::GetAxisRaw("Vertical");

    const float padX = Input::GetAxisRaw("Horizontal_DPad");
    const float padY = Input::GetAxisRaw("Vertical_DPad");
    if (IsOverrideLRawToDpad && padX != 0 && padY != 0) {
        // Each diagonal gets a direction of its own: (1, 1) gives (1, 0), (-1, -1) gives (-1, 0),
        // (1, -1) gives (0, 1) and (-1, 1) gives (0, -1).
        const bool isSideways = padX == padY;
        HorizontalRawL = isSideways ? padX : 0;
        VerticalRawL = isSideways ? 0 : padX;
    }

    // Needs the latch of the frame before, so it comes ahead of the line that renews it. Raw
    // values of 0, 1, 1 give 0, 1, 0.
    HorizontalDown_L = _isHorizontalLatched ? 0 : HorizontalRawL;
    _isHorizontalLatched = HorizontalRawL != 0;
}

void InputManager::PollButtons() {
    IsButtonA = Input::GetButton("Submit");
    IsButtonB = Input::GetButton("Cancel");
    IsButtonDownA = Input::GetButtonDown("Submit");
    IsButtonDownB = Input::GetButtonDown("Cancel");
    IsButtonDownX = Input::GetButtonDown("Jump");
    IsButtonDownY = Input::GetButtonDown("Button_Y");
    IsButtonDownLB = Input::GetButtonDown("LB");
    IsButtonDownRB = Input::GetButtonDown("RB");
    IsButtonUpA = Input::GetButtonUp("Submit");
}

}  // namespace cinder
