#pragma once

#include "engine/ui/painter.h"

namespace cinder {

// Draws every shown canvas, back to front. It lives no longer than the graphics context it was made in.
class CanvasRenderer {
public:
    void Draw();

private:
    void DrawObject(const Object& object, Painter::State state);

    Painter _painter;
};

}  // namespace cinder
