/*
 * Lets the engine run without a display or sound device: requests to the system do nothing, and
 * the language is fixed. GL is started only once something is drawn.
 */
#include <GLES3/gl3.h>

#include "engine/audio/audio_output.h"
#include "engine/base/screen.h"
#include "engine/platform/backend.h"
#include "engine/platform/gl_window.h"

namespace cinder {
namespace {

// Leaves the machine alone. Its input is whatever a test sends to the input system.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(const EngineOptions& options) {
        Screen::SetWindow(options.windowSize, options.topInset, options.bottomInset);
    }

    bool PollEvents(InputSystem&) override { return true; }
    void PrepareToDraw() override {
        // Made at the first draw and then kept, so an engine that never draws needs no GL at all.
        if (!_window) _window.emplace(GlWindow::Kind::Offscreen, "", Screen::WindowPixels());
    }
    // With nothing to show, it waits until GL has carried out the frame, so that measured time
    // includes the drawing.
    void Present() override { glFinish(); }

    std::unique_ptr<AudioOutput> OpenAudio() override { return MakeSilentOutput(); }
    SystemLanguage Language() const override { return SystemLanguage::English; }
    // Unknown, which makes Engine::FrameRate use its maximum.
    float RefreshRate() const override { return 0; }
    void OpenUrl(const std::string&) override {}
    void SetFullScreen(bool) override {}

private:
    std::optional<GlWindow> _window;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const EngineOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace cinder
