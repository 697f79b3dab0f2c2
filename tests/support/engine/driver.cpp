#include "support/engine/driver.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"

#ifdef __SANITIZE_ADDRESS__
// What Mesa keeps for the life of the process looks leaked once it is unloaded, and by then has no library's name for
// a suppression to match. So under the leak checker nothing is unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The leak checker guesses the size of a thread's dynamically loaded thread-local block from the bytes before it. Where
// the graphics driver's block happens to start just past a page boundary, it reads an absurd size and crashes. Which
// test meets that depends only on where the allocator puts things, so the guessing is turned off.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace cinder {
namespace {

using Phase = input_event::Pointer::Phase;

EngineOptions Headless(EngineOptions options, const std::string& spareDataFolder) {
    options.isHeadless = true;
    if (options.dataFolder.empty()) options.dataFolder = spareDataFolder;
    return options;
}

void Send(input_event::Any event) {
    InputSystem::Current().Send(std::move(event));
}

// `steps` are the names of the path that are still to be met on the way down.
void CollectMatches(Object& object, std::span<const std::string_view> steps, std::vector<Object*>& matches) {
    if (!object.IsActive()) return;
    if (object.name == steps.front()) {
        if (steps.size() == 1) {
            matches.push_back(&object);
        } else {
            steps = steps.subspan(1);
        }
    }
    for (Object* child : object.Children()) CollectMatches(*child, steps, matches);
}

}  // namespace

Driver::Driver(EngineOptions options)
    : _logSubscription(Log::Subscribe([this](const std::string& text, LogType type) {
          if (type >= LogType::Error) _errors.push_back(text);
      })),
      _engine(Headless(std::move(options), _ownDataFolder.Path())) {
    AudioSystem::Current().OnPlay = [this](const SoundClip& clip) { _playedSounds.push_back(clip.Name()); };
}

Driver::~Driver() = default;

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine.Frame(FrameSeconds());
}

void Driver::Wait(float seconds) {
    constexpr double ROUNDING = 1e-5;
    const double end = Clock::Now() + seconds - ROUNDING;
    while (Clock::Now() < end) Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, float watchdog, std::string_view what) {
    const double end = Clock::Now() + watchdog;
    while (!condition()) {
        if (Clock::Now() >= end) {
            throw DriverError(fmt::format("waited {} s in vain for {}, in the scene '{}'", watchdog, what,
                                          World::Current().SceneName()));
        }
        Step();
    }
}

void Driver::WaitUntilShown(std::string_view path, float watchdog) {
    WaitUntil([&] { return IsShown(path); }, watchdog, fmt::format("'{}' to be shown", path));
}

void Driver::WaitUntilGone(std::string_view path, float watchdog) {
    WaitUntil([&] { return !IsShown(path); }, watchdog, fmt::format("'{}' to go", path));
}

std::vector<Object*> Driver::FindAll(std::string_view path) const {
    std::vector<Object*> matches;
    CollectMatches(World::Current().Root(), SplitViews(path, "/"), matches);
    return matches;
}

Object& Driver::Find(std::string_view path) const {
    const std::vector<Object*> matches = FindAll(path);
    if (matches.empty()) {
        throw DriverError(fmt::format("'{}' is not shown in the scene '{}'", path, World::Current().SceneName()));
    }
    return *matches.front();
}

void Driver::HoldAt(Vec2 point, float seconds) {
    PointerDown(point);
    Wait(seconds);
    PointerUp();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    PointerDown(from);
    const int frames = std::max(1, static_cast<int>(seconds / Engine::FRAME_SECONDS));
    for (int i = 1; i <= frames; ++i) PointerMove(from + (to - from) * (static_cast<float>(i) / frames));
    PointerUp();
}

void Driver::PointerDown(Vec2 point) {
    Send(input_event::Pointer{Phase::Down, point});
    Step();
}

void Driver::PointerMove(Vec2 point) {
    Send(input_event::Pointer{Phase::Move, point});
    Step();
}

void Driver::PointerUp() {
    Send(input_event::Pointer{Phase::Up, Input::PointerPosition()});
    Step();
}

void Driver::Wheel(Vec2 point, float notches) {
    Send(input_event::Pointer{Phase::Move, point});
    Send(input_event::Wheel{notches});
    Step();
}

void Driver::HoldKey(Key key, float seconds) {
    KeyDown(key);
    Wait(seconds);
    KeyUp(key);
}

void Driver::KeyDown(Key key) {
    Send(input_event::KeyChange{key, true});
    Step();
}

void Driver::KeyUp(Key key) {
    Send(input_event::KeyChange{key, false});
    Step();
}

void Driver::Type(std::string text) {
    if (!Input::IsTextInputOn()) throw DriverError(fmt::format("no text field has the keyboard for '{}'", text));
    Send(input_event::Text{std::move(text)});
    Step();
}

bool Driver::HasPlayed(std::string_view clip) const {
    return std::ranges::find(_playedSounds, clip) != _playedSounds.end();
}

std::optional<float> Driver::VolumeOf(std::string_view clip) const {
    for (const AudioSystem::Voice& voice : AudioSystem::Current().Voices()) {
        if (voice.clip.Name() == clip) return voice.volume;
    }
    return std::nullopt;
}

}  // namespace cinder
