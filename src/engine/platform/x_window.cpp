/*
 * Asks the X server about windows through Xlib, on the connection that SDL already holds or on one
 * opened for a single call. The functions that take an SDL window first resolve it to its X
 * display and window, and give an empty or false answer if that fails. The one that takes a
 * process id walks the window tree from the root instead, collects the viewable windows labelled
 * with that id, and then raises and activates them. Atoms are looked up without being created, so
 * a name unknown to the server counts as a property that is not set.
 */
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
    // SDL reads this version to learn which layout of the struct the caller was built with, so it
    // has to be filled in before the call.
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
    // The length counts 32-bit units, so up to 1024 values of a list come back in one read.
    const int read = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, type,
                                        &actualType, &format, &count, &remaining, &data);
    std::vector<T> values;
    // Xlib hands 32-bit values over as longs.
    if (read == Success && data && actualType == type && format == 32) {
        const std::span longs(reinterpret_cast<const unsigned long*>(data), count);
        std::ranges::transform(longs, std::back_inserter(values), [](unsigned long value) { return T(value); });
    }
    // Freed outside the check above, because Xlib can hand over a buffer even when the type or
    // format is not the wanted one.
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
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame, so the window's own corner is translated to root coordinates instead.
    XTranslateCoordinates(x->display, x->window, attributes.root, 0, 0, &bounds.x, &bounds.y, &child);
    return bounds;
}

bool HasWindowManager(SDL_Window* window) {
    const std::optional<XWindow> x = XWindowOf(window);
    if (!x) return false;
    const std::vector<::Window> manager = RootProperty<::Window>(x->display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // A running manager that follows the window manager hints keeps the id of a window of its own
    // in this property.
    if (manager.empty() || manager.front() == 0) return false;
    // An atom that does not exist cannot be in the manager's list either, so 0 already settles the
    // answer.
    const Atom fullScreen = XInternAtom(x->display, "_NET_WM_STATE_FULLSCREEN", True);
    return fullScreen != 0 && std::ranges::count(RootProperty<Atom>(x->display, "_NET_SUPPORTED", XA_ATOM), fullScreen);
}

namespace {

// The process that a window says made it; 0 where it does not say.
unsigned long ProcessOf(Display* display, ::Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == 0) return 0;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int read = XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &actualType, &format,
                                        &count, &remaining, &data);
    // Format 32 arrives as a long, hence the cast. The count is checked too, since an empty
    // property would leave no value to read.
    const unsigned long process = read == Success && data && actualType == XA_CARDINAL && format == 32 && count == 1
                                      ? *reinterpret_cast<unsigned long*>(data)
                                      : 0;
    if (data) XFree(data);
    return process;
}

bool IsShown(Display* display, ::Window window) {
    XWindowAttributes attributes;
    // IsViewable requires that all ancestors are mapped as well, so a window inside an unmapped
    // frame does not count as shown.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Top-level windows hang from the root, or from a frame that a window manager has put there.
void FindWindowsOf(Display* display, ::Window parent, unsigned long process, int depth, std::vector<::Window>& found) {
    ::Window root = 0, itsParent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &itsParent, &children, &count)) return;
    for (const ::Window child : std::span(children, count)) {
        // A match ends the descent, so a program's inner windows are not collected beside the
        // outer one, even if that one is hidden. Other windows are searched down to the third
        // level below the root: the calls run at depths 0, 1 and 2.
        if (ProcessOf(display, child) == process) {
            if (IsShown(display, child)) found.push_back(child);
        } else if (depth < 2) {
            FindWindowsOf(display, child, process, depth + 1, found);
        }
    }
    if (children) XFree(children);
}

// A window can vanish between being found and being raised; that is no reason to end the process.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

bool BringForwardWindowsOf(int processId) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // The handler applies to the whole process, and Xlib's default one exits on an error, so the
    // former one is kept and put back below.
    const auto formerHandler = XSetErrorHandler(IgnoreError);
    std::vector<::Window> windows;
    FindWindowsOf(display, DefaultRootWindow(display), static_cast<unsigned long>(processId), 0, windows);
    const std::vector<::Window> manager = RootProperty<::Window>(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    const Atom activate = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
    // XQueryTree lists siblings from the bottom of the stack to the top, so raising them in this
    // order keeps their order among themselves.
    for (const ::Window window : windows) {
        XRaiseWindow(display, window);
        // With a manager, activation is requested by a message to the root window, where the
        // manager listens. Without one nobody would answer, so the focus is set directly.
        if (!manager.empty() && manager.front() != 0 && activate != 0) {
            XEvent request{};
            request.xclient.type = ClientMessage;
            request.xclient.window = window;
            request.xclient.message_type = activate;
            request.xclient.format = 32;
            // As a pager would ask, which managers grant more readily than a request of an application.
            request.xclient.data.l[0] = 2;
            request.xclient.data.l[1] = CurrentTime;
            XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &request);
        } else {
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
        }
    }
    // Requests are buffered and their errors arrive later. Waiting for the server here makes them
    // arrive while IgnoreError is still installed.
    XSync(display, False);
    XSetErrorHandler(formerHandler);
    XCloseDisplay(display);
    // Tells whether windows were found, not whether the requests to raise them succeeded.
    return !windows.empty();
}

}  // namespace cinder::x_window
