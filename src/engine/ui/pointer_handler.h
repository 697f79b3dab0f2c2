#pragma once

namespace cinder {

// A component that also derives from this makes its object's rectangle a pointer target. The topmost target under the
// pointer takes an event, and each handler on that object hears it; events do not pass on to parents.
// Input::PointerPosition() says where it happened.
class PointerHandler {
public:
    virtual void OnPointerDown() {}
    // Follows every OnPointerDown, wherever the pointer is and even if the object was hidden, disabled or moved in
    // between. It comes early, and without a click, when the press turns into the drag of a list.
    virtual void OnPointerUp() {}
    // After OnPointerUp, when the pointer was released on the object that it pressed.
    virtual void OnPointerClick() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

protected:
    ~PointerHandler() = default;
};

}  // namespace cinder
