#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/vectors.h"

namespace cinder {

// SDL's video, one window of it and that window's OpenGL ES 3.0 context. What is missing is a PlatformError.
class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    GlWindow(Kind kind, const std::string& title, Vec2 size);

    SDL_Window* Get() const { return _window.get(); }
    // On a dense display there are several pixels to each of the points that events are measured in.
    Vec2 Pixels() const;
    Vec2 Points() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace cinder
