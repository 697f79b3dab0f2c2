#pragma once

#include "engine/scene/component.h"

namespace cinder {

class CanvasBaseController;

// Opens, hides and closes a window through the Animator on its object, whose boolean "IsOpen" plays the opening
// clip (the state "Open") or the closing one; both end in the event FinishAnimation.
//
// The PointerGate on its object lets presses through only while the window stands fully open, so that a second
// press cannot run an action twice.
class WindowAnimationController final : public Component {
public:
    enum class Mode { Open, Close, Disable, Hide };
    static constexpr char ParamIsOpen[] = "IsOpen";
    static constexpr char OPEN_STATE[] = "Open";

    // `lasttimeCanvas`, if any, is hidden until this window has closed. A closing window does not open again.
    void Open(Action onCompleted, Handle<CanvasBaseController> lasttimeCanvas);
    // Destroys the window at the end. Neither of these does anything to a window that IsLeaving.
    void Close(Action onCompleted);
    // Keeps the window, in its closed pose, for a later Open.
    void Hide(Action onCompleted);
    void FinishAnimation();

    // From the end of the opening clip until the window is gone or fully hidden.
    bool IsOpen() const { return _isOpen; }
    // Closing, hiding or hidden.
    bool IsLeaving() const { return _mode == Mode::Close || _mode == Mode::Hide; }
    bool IsClosing() const { return _mode == Mode::Close; }

    CINDER_FIELDS(_panel);
    CINDER_HANDLERS(FinishAnimation);

private:
    void Leave(Mode mode, Action onCompleted);
    Routine FinishUnseen();
    void FinishOpening();
    void FinishClosing();
    void SetPointerGate(bool isOpen);

    Handle<Object> _panel;
    Mode _mode = Mode::Disable;
    Action _onCompleted;
    bool _isOpen = false;
    Handle<CanvasBaseController> _lasttimeCanvas;
};

}  // namespace cinder
