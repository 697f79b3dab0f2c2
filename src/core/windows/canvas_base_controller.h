#pragma once

#include "core/windows/window_animation_controller.h"

namespace cinder {

// A modal window. To show one: instantiate its template, call its own Init if it has one, then Open.
//
// It is modal from its creation until it starts to close, and is never used again after that.
class CanvasBaseController : public Component {
public:
    // `onClose` runs when the window starts to close. `lasttimeCanvas` is a parent window, which is hidden meanwhile
    // and opened again afterwards; the first parent given is kept. A window that has been closed stays closed.
    void Open(Action onClose = {}, Handle<CanvasBaseController> lasttimeCanvas = {});
    // The thing in the world that opened this window.
    void SetObject(Handle<Object> object) { _object = object; }
    cinder::WindowAnimationController& WindowAnimationController() const { return *_windowAnimationController; }

    // The opening clip has ended.
    virtual void OnOpenWindow() {}

    CINDER_FIELDS(_windowAnimationController, _openSE);

protected:
    // Once, after Init and Open: bind buttons and fill texts.
    virtual void StartCanvas() {}
    // Keys and pad, each frame from the end of the opening clip until the window is gone. That includes the closing
    // clip: a key that does more than Close should ask IsLeaving first.
    virtual void UpdateInput() {}

    // `onClosed` runs at the end of the closing clip. Does nothing while the window is closing, hiding or hidden.
    void Close(Action onClosed = {});
    // At once, without a clip and without showing a parent again.
    void Destroy();
    bool IsLeaving() const { return _windowAnimationController->IsLeaving(); }

    // A subclass that overrides one of these calls it too.
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    Handle<cinder::WindowAnimationController> _windowAnimationController;
    Handle<Object> _object;

private:
    void Start() final { StartCanvas(); }

    Handle<CanvasBaseController> _lasttimeCanvas;
    Action _onClose;
    SoundClip _openSE;
};

}  // namespace cinder
