#pragma once

#include <SDL.h>

#include <optional>

// What the X server itself says of a window. SDL takes a request for full screen as done at once and reports the
// display's size, but with no window manager to carry it out the window keeps the size it had.
namespace cinder::x_window {

struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where the window is and how large it really is; nothing when it is not an X window.
std::optional<Bounds> RealBounds(SDL_Window* window);
// Whether a window manager is running that can be asked for full screen. False for a window that is not on X.
bool HasWindowManager(SDL_Window* window);
// Raises and activates the shown top-level windows that the process says are its own. False where there are none,
// or no X display.
bool BringForwardWindowsOf(int processId);

}  // namespace cinder::x_window
