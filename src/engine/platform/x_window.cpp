#include "engine/platform/x_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <span>
#include <vector>

namespace cinder::x_window {
namespace {

struct XWindow {
    Display* display;
    ::Window window;
};

std::optional<XWindow> XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return XWindow{info.info.x11.display, info.info.x11.window};
}

// The values of a property of the root window that holds a list of one type; empty when it is not set.
template <typename T>
std::vector<T> RootProperty(Display* display, const char* name, Atom type) {
    const Atom property = XInternAtom(display, name, True);
    if (property == 0) return {};
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int read = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, type,
                                        &actualType, &format, &count, &remaining, &data);
    std::vector<T> values;
    // Xlib hands 32-bit values over as longs.
    if (read == Success && data && actualType == type && format == 32) {
        const std::span longs(reinterpret_cast<const unsigned long*>(data), count);
        std::ranges::transform(longs, std::back_inserter(values), [](unsigned long value) { return T(value); });
    }
    if (data) XFree(data);
    return values;
}

}  // namespace

std::optional<Bounds> RealBounds(SDL_Window* window) {
    const std::optional<XWindow> x = XWindowOf(window);
    if (!x) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x->display, x->window, &attributes)) return std::nullopt;
    Bounds bounds{.width = attributes.width, .height = attributes.height};
    ::Window child = 0;
    XTranslateCoordinates(x->display, x->window, attributes.root, 0, 0, &bounds.x, &bounds.y, &child);
    return bounds;
}

bool HasWindowManager(SDL_Window* window) {
    const std::optional<XWindow> x = XWindowOf(window);
    if (!x) return false;
    const std::vector<::Window> manager = RootProperty<::Window>(x->display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (manager.empty() || manager.front() == 0) return false;
    const Atom fullScreen = XInternAtom(x->display, "_NET_WM_STATE_FULLSCREEN", True);
    return fullScreen != 0 && std::ranges::count(RootProperty<Atom>(x->display, "_NET_SUPPORTED", XA_ATOM), fullScreen);
}

}  // namespace cinder::x_window
