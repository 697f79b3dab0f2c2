#pragma once

#include <memory>

namespace cinder {

// Draws what the main camera sees. It lives no longer than the GL context that it was made in.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();

    // Fills the screen's viewport in the bound framebuffer, which needs a depth buffer; without a camera it draws
    // nothing. Depth testing, blending and the scissor are off afterwards.
    void Draw();

private:
    class Painter;
    std::unique_ptr<Painter> _painter;
};

}  // namespace cinder
