#include "engine/platform/engine.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/screen.h"
#include "engine/input/input_system.h"
#include "engine/net/http_client.h"
#include "engine/platform/backend.h"
#include "engine/platform/picture.h"
#include "engine/render/components.h"
#include "engine/render/gl.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/ui_system.h"

namespace cinder {
namespace {

Engine* current = nullptr;

std::string UsersDataFolder(const std::string& title) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", title.c_str()), SDL_free);
    if (!folder) throw PlatformError("There is no folder to keep the player's data in");
    return folder.get();
}

void RegisterEngineComponents() {
    RegisterComponents<Animator, AudioSource>();
    RegisterUiComponents();
    RegisterRenderComponents();
}

}  // namespace

// The world comes last and so goes first: its components use the others until they are destroyed.
struct Engine::Systems {
    explicit Systems(Backend& backend) : audio(backend.OpenAudio()) {}

    HttpClient http;
    InputSystem input;
    AudioSystem audio;
    UiSystem ui;
    // Made for the first picture, since a headless engine has no GL context until then.
    std::optional<WorldRenderer> worldRenderer;
    World world;
};

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (current) throw std::logic_error("there is already an engine");
    RegisterEngineComponents();
    if (_options.dataFolder.empty()) _options.dataFolder = UsersDataFolder(_options.title);
    _preferences = std::make_unique<PreferenceStore>(_options.dataFolder);
    _backend = _options.isHeadless ? MakeHeadlessBackend(_options) : MakeDesktopBackend(_options);
    _systems = std::make_unique<Systems>(*_backend);
    current = this;
}

Engine::~Engine() {
    _systems.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

void Engine::Frame(float seconds) {
    Systems& systems = *_systems;
    if (!_backend->PollEvents(systems.input)) _requests.hasQuit = true;
    if (_backend->TakeBackgrounding()) Leave();
    systems.input.BeginFrame();
    // Headless frames take next to no time, and would otherwise race ahead of a request.
    systems.http.Poll(_options.isHeadless ? FRAME_SECONDS : 0);

    systems.world.BeginFrame(seconds);
    systems.ui.ProcessInput();
    systems.world.Update();
    systems.ui.Layout();
    systems.audio.Update();

    if (!_options.isHeadless || _options.drawsEveryFrame) {
        Draw();
        _backend->Present();
    }
    systems.world.EndFrame();
}

// The loop keeps time itself, whatever vsync does: a display without vsync would otherwise have it race, and one with
// it would still be drawn more often than rules that count frames allow. A frame that the display cannot show is
// battery spent for nothing, so a slower display slows the loop.
float Engine::FrameRate() const {
    if (_options.frameRate) return *_options.frameRate;
    const float display = _backend->RefreshRate();
    return display > 0 ? std::min(display, MOST_FRAMES_A_SECOND) : MOST_FRAMES_A_SECOND;
}

void Engine::Run() {
    using std::chrono::steady_clock;
    using Duration = std::chrono::duration<float>;
    const auto period = [this] { return std::chrono::ceil<steady_clock::duration>(Duration(1 / FrameRate())); };

    steady_clock::time_point due = steady_clock::now();
    steady_clock::time_point previous = due - period();
    while (!_requests.hasQuit) {
        std::this_thread::sleep_until(due);
        const steady_clock::time_point start = steady_clock::now();
        Frame(std::min(Duration(start - previous).count(), LONGEST_FRAME_SECONDS));
        previous = start;
        // Lost time is not made up for with a burst of frames.
        due = std::max(due + period(), steady_clock::now());
    }
    Leave();
}

void Engine::Leave() {
    if (_onLeaving) _onLeaving();
}

void Engine::SavePng(const std::string& path) {
    _systems->ui.Layout();
    Draw();
    SaveWindowPicture(path);
}

void Engine::Draw() {
    _backend->PrepareToDraw();
    RenderStats::Reset();
    glViewport(0, 0, static_cast<int>(Screen::WindowPixels().x), static_cast<int>(Screen::WindowPixels().y));
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (!_systems->worldRenderer) _systems->worldRenderer.emplace();
    _systems->worldRenderer->Draw();
    _systems->ui.Draw();
}

}  // namespace cinder
