/*
 * Starts SDL's video, then makes a window, then its context; the order of the members gives them
 * up in reverse. When a later step throws, the members already made clean up after themselves.
 * Hints have to be set before SDL's video starts, and GL attributes before the window is made.
 */
#include "engine/platform/gl_window.h"

#include <algorithm>

#include "engine/platform/engine.h"

namespace cinder {
namespace {

// Call this straight after the SDL call that failed, while SDL_GetError still tells of it.
[[noreturn]] void FailForGl() {
    throw PlatformError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

// Left to itself, SDL would settle for a driver whose windows nobody can see.
const char* DisplayDrivers() {
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    // SDL tries the names in order, so Wayland is used only when X11 cannot be.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Scales both sides alike by the height, and never enlarges. With 900 usable rows, 540 by 960 is
// scaled by 828 / 960 = 0.8625 to about 466 by 828.
Vec2 FitToDesktop(Vec2 size) {
    constexpr float SHARE_OF_HEIGHT = 0.92f;  // leaves room for the title bar
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    return size * std::min(1.0f, SHARE_OF_HEIGHT * static_cast<float>(desktop.h) / size.y);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    const bool isOffscreen = kind == Kind::Offscreen;
    // Needs the override priority, as SDL would otherwise let SDL_VIDEODRIVER in the environment
    // beat the hint, even for an offscreen window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : DisplayDrivers(), SDL_HINT_OVERRIDE);
    // SDL turns an interrupt into an event, and offscreen nobody reads those.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw PlatformError(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const std::string& title, Vec2 size) : _video(kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // An offscreen window keeps the exact size asked for, whatever desktop the machine has.
    if (kind == Kind::OnDisplay) size = FitToDesktop(size);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.x), static_cast<int>(size.y),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) FailForGl();
    _context.reset(SDL_GL_CreateContext(Get()));
    if (!_context) FailForGl();
}

Vec2 GlWindow::Pixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(Get(), &width, &height);
    return Vec2(width, height);
}

Vec2 GlWindow::Points() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(Get(), &width, &height);
    return Vec2(width, height);
}

}  // namespace cinder
