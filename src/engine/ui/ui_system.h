#pragma once

#include <memory>

#include "engine/ui/pointer_router.h"

namespace cinder {

class CanvasRenderer;

// The canvas's part in a frame. Only Draw needs graphics, whose context must then outlive this.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();

    // Sends this frame's pointer events and typing.
    void ProcessInput();
    void Layout();
    // Draws every canvas over what is in Screen::Viewport() of the bound framebuffer.
    void Draw();

    // The topmost object that takes or blocks the pointer at that screen point, or null.
    static Object* PointerTargetAt(Vec2 point);
    // False for a disabled button and for anything behind a shut PointerGate.
    static bool HearsPointer(const Object& target);

private:
    PointerRouter _pointer;
    std::unique_ptr<CanvasRenderer> _renderer;
};

void RegisterUiComponents();

}  // namespace cinder
