/*
 * Runs the game in a real SDL window: it feeds SDL's events to the input system, presents frames,
 * and keeps Screen and the refresh rate in step with the window through MeasureWindow. Full screen
 * has two routes. Where a window manager can carry it out, SDL is asked; otherwise the window is
 * placed over the display by hand, and _windowedBounds holds the way back.
 */
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/platform/alert.h"
#include "engine/platform/backend.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/x_window.h"

namespace cinder {
namespace {

class DesktopBackend final : public Backend {
public:
    explicit DesktopBackend(const EngineOptions& options)
        : _window(GlWindow::Kind::OnDisplay, options.title, options.windowSize),
          _input(_window),
          _topInset(options.topInset),
          _bottomInset(options.bottomInset) {
        SDL_SetWindowMinimumSize(_window.Get(), MIN_WIDTH, MIN_HEIGHT);
        SDL_GL_SetSwapInterval(1);
        MeasureWindow();
    }

    bool PollEvents(InputSystem& input) override {
        // Comes before the queue is read, so that SDL's text input already matches what the game
        // wants.
        _input.FollowTextInput();
        bool isOpen = true;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // The loop still runs to the end of the queue, so events that arrived behind the quit
            // are passed on too.
            if (event.type == SDL_QUIT) isOpen = false;
            if (event.type == SDL_APP_WILLENTERBACKGROUND) _isBackgrounding = true;
            // Done for window events of every kind, not just resizing, since a move can change the
            // display and with it the refresh rate.
            if (event.type == SDL_WINDOWEVENT) MeasureWindow();
            _input.Translate(event, input);
        }
        return isOpen;
    }

    // Reads and clears in one step, so that Engine::Frame calls Leave once for a backgrounding and
    // not again in the next frame.
    bool TakeBackgrounding() override { return std::exchange(_isBackgrounding, false); }

    // Nothing to do, since _window made its GL context when it was constructed.
    void PrepareToDraw() override {}
    void Present() override { SDL_GL_SwapWindow(_window.Get()); }

    std::unique_ptr<AudioOutput> OpenAudio() override { return MakeDeviceOutput(); }

    SystemLanguage Language() const override { return UsersLanguage(); }
    float RefreshRate() const override { return _refreshRate; }

    void OpenUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} could not be opened: {}", url, SDL_GetError());
    }

    void SetFullScreen(bool isFullScreen) override {
        // Without a window manager, nobody would carry out the request, yet SDL would report the display's size.
        const bool isOwnWay = isFullScreen ? !x_window::HasWindowManager(_window.Get()) : _windowedBounds.has_value();
        // Going in depends on the manager, but coming back depends on whether bounds were kept. A
        // window that was placed by hand is thus restored by hand, even if a manager has started
        // since.
        if (isOwnWay) return isFullScreen ? CoverDisplay() : RestoreWindow();
        if (SDL_SetWindowFullscreen(_window.Get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning("The window's mode could not be changed: {}", SDL_GetError());
        }
        MeasureWindow();
    }

private:
    static constexpr int MIN_WIDTH = 180;
    static constexpr int MIN_HEIGHT = 320;

    // What the window really measures, which may not be what was last asked of it.
    void MeasureWindow() {
        const std::optional<x_window::Bounds> real = x_window::RealBounds(_window.Get());
        const Vec2 pixels = real ? Vec2(real->width, real->height) : _window.Pixels();
        Screen::SetWindow(pixels, _topInset, _bottomInset);
        // The window may have moved to another display.
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(_window.Get());
        // An unknown display or mode gives 0, which Engine::FrameRate turns into its maximum of
        // 60.
        _refreshRate = display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    }

    // A window that no manager decorates fills the display when it is placed over it.
    void CoverDisplay() {
        // A second request must not replace the kept bounds with those of the covered display, or
        // the way back would be lost.
        if (_windowedBounds) return;
        _windowedBounds = x_window::RealBounds(_window.Get());
        SDL_Rect display;
        if (!_windowedBounds || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window.Get()), &display) != 0) {
            // Kept bounds mean that the window covers the display, so a failed attempt must not
            // leave any behind.
            _windowedBounds.reset();
            return Log::Warning("The window cannot be made to fill the display: {}", SDL_GetError());
        }
        PlaceWindow({display.x, display.y, display.w, display.h});
    }

    void RestoreWindow() {
        // There is a value here, because SetFullScreen checks for one before it comes this way.
        PlaceWindow(*_windowedBounds);
        _windowedBounds.reset();
    }

    void PlaceWindow(const x_window::Bounds& bounds) {
        SDL_SetWindowPosition(_window.Get(), bounds.x, bounds.y);
        SDL_SetWindowSize(_window.Get(), bounds.width, bounds.height);
        MeasureWindow();
    }

    // Stands before _input, which refers to it and so has to be destroyed first.
    GlWindow _window;
    SdlInput _input;
    float _topInset;
    float _bottomInset;
    float _refreshRate = 0;
    bool _isBackgrounding = false;
    // Where the window stood before it was made to cover the display by hand.
    std::optional<x_window::Bounds> _windowedBounds;
};

}  // namespace

std::unique_ptr<Backend> MakeDesktopBackend(const EngineOptions& options) {
    return std::make_unique<DesktopBackend>(options);
}

}  // namespace cinder
