#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/platform/alert.h"
#include "engine/platform/backend.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/sdl_input.h"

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
        _input.FollowTextInput();
        bool isOpen = true;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) isOpen = false;
            if (event.type == SDL_WINDOWEVENT) MeasureWindow();
            _input.Translate(event, input);
        }
        return isOpen;
    }

    void PrepareToDraw() override {}
    void Present() override { SDL_GL_SwapWindow(_window.Get()); }

    std::unique_ptr<AudioOutput> OpenAudio() override { return MakeDeviceOutput(); }

    SystemLanguage Language() const override { return UsersLanguage(); }

    void OpenUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} could not be opened: {}", url, SDL_GetError());
    }

    void SetFullScreen(bool isFullScreen) override {
        if (SDL_SetWindowFullscreen(_window.Get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning("The window's mode could not be changed: {}", SDL_GetError());
        }
    }

private:
    static constexpr int MIN_WIDTH = 180;
    static constexpr int MIN_HEIGHT = 320;

    void MeasureWindow() { Screen::SetWindow(_window.Pixels(), _topInset, _bottomInset); }

    GlWindow _window;
    SdlInput _input;
    float _topInset;
    float _bottomInset;
};

}  // namespace

std::unique_ptr<Backend> MakeDesktopBackend(const EngineOptions& options) {
    return std::make_unique<DesktopBackend>(options);
}

}  // namespace cinder
