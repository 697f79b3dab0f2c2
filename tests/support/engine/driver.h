#pragma once

#include <functional>

#include "engine/base/log.h"
#include "engine/input/keys.h"
#include "engine/platform/engine.h"
#include "engine/scene/object.h"
#include "support/engine/temp_folder.h"

namespace cinder {

// The driver was asked for something that a player could not do, or waited in vain.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays a headless Engine as a player would: by taps at real screen positions, drags and keys.
//
// A `path` is an object's name, with the names of any of its ancestors in front to narrow it: "Dialog/Yes". Only shown
// objects count. Points are canvas units from the screen's lower left; seconds are game time.
class Driver {
public:
    static constexpr float WATCHDOG_SECONDS = 30;

    // Always headless. Without a data folder in the options it uses a fresh one of its own.
    explicit Driver(EngineOptions options = {});
    ~Driver();

    Engine& GetEngine() { return _engine; }

    void Step(int frames = 1);
    void Wait(float seconds);
    // `what` ends the error's "waited in vain for ...".
    void WaitUntil(const std::function<bool()>& condition, float watchdog = WATCHDOG_SECONDS,
                   std::string_view what = "a condition");
    void WaitUntilShown(std::string_view path, float watchdog = WATCHDOG_SECONDS);
    void WaitUntilGone(std::string_view path, float watchdog = WATCHDOG_SECONDS);
    void WaitUntilTappable(std::string_view path, float watchdog = WATCHDOG_SECONDS);
    // Gives the length of each later frame.
    std::function<float()> FrameSeconds = [] { return Engine::FRAME_SECONDS; };

    // In tree order.
    std::vector<Object*> FindAll(std::string_view path) const;
    Object& Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return !FindAll(path).empty(); }
    // Shown, not covered and not disabled.
    bool CanTap(std::string_view path) const;
    bool CanTap(const Object& object) const;

    // These press in the middle of the object, and fail when something covers it; of several with that path they take
    // the first that is not covered. A disabled button is pressed like any other.
    void Tap(std::string_view path) { TapAt(PointOn(path)); }
    void Tap(const Object& object) { TapAt(PointOn(object)); }
    void Hold(std::string_view path, float seconds) { HoldAt(PointOn(path), seconds); }
    void Hold(const Object& object, float seconds) { HoldAt(PointOn(object), seconds); }
    Vec2 PointOn(std::string_view path) const;
    Vec2 PointOn(const Object& object) const;

    void TapAt(Vec2 point) { HoldAt(point, 0); }
    void HoldAt(Vec2 point, float seconds);
    // Presses, moves evenly for that long, and lets go.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
    // Each of these takes one frame.
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp();
    void Wheel(Vec2 point, float notches);

    void PressKey(Key key) { HoldKey(key, 0); }
    void HoldKey(Key key, float seconds);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Into the text field that has the keyboard.
    void Type(std::string text);

    // Every text that is shown and not empty, without its tags, in tree order.
    std::vector<std::string> ShownTexts() const;
    // Whether one of them contains `part`.
    bool ShowsText(std::string_view part) const;
    // The texts at and below the object, a line each.
    std::string TextOf(std::string_view path) const;

    // The clips started so far, in order, such as "effects/touch".
    std::vector<std::string>& PlayedSounds() { return _playedSounds; }
    bool HasPlayed(std::string_view clip) const;
    // Nothing when that clip is not playing now.
    std::optional<float> VolumeOf(std::string_view clip) const;
    // The errors and exceptions logged so far.
    std::vector<std::string>& Errors() { return _errors; }

    void SavePng(const std::string& path) { _engine.SavePng(path); }

private:
    std::vector<std::string> _playedSounds;
    std::vector<std::string> _errors;
    Log::Subscription _logSubscription;
    TempFolder _ownDataFolder;
    Engine _engine;
};

}  // namespace cinder
