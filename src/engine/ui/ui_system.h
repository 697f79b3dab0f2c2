#pragma once

#include "engine/base/vectors.h"

namespace cinder {

class Object;

// The canvas's part in a frame. Only Draw needs graphics.
class UiSystem {
public:
    // Sends this frame's pointer events and typing.
    static void ProcessInput();
    static void Layout();
    // Draws every canvas over what is in Screen::Viewport() of the bound framebuffer.
    static void Draw();
    // Call while the context that Draw used is still current. The next Draw starts afresh.
    static void ReleaseGraphics();

    // The topmost object that takes or blocks the pointer at that screen point, or null.
    static Object* PointerTargetAt(Vec2 point);
    // False for a disabled button and for anything behind a shut PointerGate.
    static bool HearsPointer(const Object& target);
};

void RegisterUiComponents();

}  // namespace cinder
