/*
 * Tests the engine's ties to the platform: opened addresses, the device's id, SDL events and the
 * timing of the main loop. Some tests use the Driver, which works without a display, and others a
 * real Engine on SDL's offscreen video driver. Input tests push an SDL event and run one frame,
 * then read Input as a game does. Loop tests add a component that quits at a given frame, call Run
 * and measure the time. Their bounds are mostly lower ones, since a busy machine can only make a
 * loop slower.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/scene/component.h"
#include "support/engine/driver.h"
#include "support/engine/scoped_environment.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Platform, OpensWebAddressesAndNothingElse) {
    Driver driver;
    // The last two would open a local program or pass for an option of a command, so only the web
    // address may get through.
    for (const char* url : {"https://example.com/a", "", "file:///bin/sh", "--help"}) Application::OpenUrl(url);

    EXPECT_THAT(driver.GetEngine().Requests().openedUrls, ElementsAre("https://example.com/a"));
}

TEST(Platform, TheDeviceIdIsSteadyAndMadeForTheApplication) {
    const auto idFor = [](const char* title) {
        // Each call starts an engine of its own and ends it again, so equal ids can't come from a
        // value kept by one engine.
        const Driver driver({.title = title});
        return Device::UniqueId();
    };

    EXPECT_THAT(idFor("One"), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(idFor("One"), idFor("One"));
    EXPECT_NE(idFor("One"), idFor("Two"));
}

TEST(Platform, WithoutADisplayAWindowFailsWithOneLine) {
    // All three must be out of the way, since SDL would find a window system, or an offscreen
    // driver, through any of them.
    const ScopedEnvironment x11("DISPLAY", nullptr);
    const ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);

    EXPECT_THAT([] { Engine engine({}); }, ThrowsMessage<PlatformError>(HasSubstr("There is no display")));
    // The driver has to work in the same bare environment, or tests could not run on a machine
    // without a screen.
    EXPECT_NO_THROW(Driver().Step());
}

// The desktop back end, on a window that needs no display.
class Desktop : public testing::Test {
protected:
    void Frame(SDL_Event event) {
        // SDL copies the event into its queue, and the frame that follows reads it from there.
        SDL_PushEvent(&event);
        engine.Frame();
    }

    // SDL reads these variables when it starts, so they are declared before the engine. They are
    // restored only after it is destroyed.
    ScopedEnvironment video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnvironment audio{"SDL_AUDIODRIVER", "dummy"};
    ScopedEnvironment locale{"LANG", "ja_JP.UTF-8"};
    TempFolder data;
    Engine engine{{.dataFolder = data.Path(), .windowSize = {400, 320}}};
};

TEST_F(Desktop, TheMouseTheTouchAndTheLanguageArriveInTheGamesTerms) {
    EXPECT_EQ(Device::Language(), SystemLanguage::Japanese);

    // The game is 180 pixels wide, between bars of 110.
    Frame(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 155, .y = 80}});
    EXPECT_TRUE(Input::IsPointerDown());
    // (155 - 110) / 180 * 1080 = 270. SDL counts rows from the top and the game from the bottom,
    // so y is (320 - 80) / 320 * 1920 = 1440.
    EXPECT_NEAR(Input::PointerPosition().x, 270, 0.1);
    EXPECT_NEAR(Input::PointerPosition().y, 1440, 0.1);

    Frame({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(Input::IsPointerUp());

    // SDL gives a touch as fractions of the window, from the top: 0.75 down leaves a quarter of
    // 1920, which is 480.
    Frame({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.75f}});
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_NEAR(Input::PointerPosition().y, 480, 0.1);
}

TEST_F(Desktop, KeysAndThePadReachTheNamedAxesAndButtons) {
    Frame({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_M}}});
    EXPECT_TRUE(Input::GetButtonDown("Button_Y"));

    Frame({.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_B, .state = SDL_PRESSED}});
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));

    std::vector<float> vertical;
    // The stick has two thresholds. 16000 is too little to switch the axis on but enough to keep
    // it on after 20000, so a thumb resting near the edge doesn't make it flicker. SDL's negative
    // tilt is up, which the game has as 1.
    for (const int16_t tilt : {-16000, -20000, -16000, -9000, 32767}) {
        Frame({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTY, .value = tilt}});
        vertical.push_back(Input::GetAxisRaw("Vertical"));
    }
    EXPECT_THAT(vertical, ElementsAre(0, 1, 1, 0, -1));
}

class StallThenQuit final : public Component {
public:
    static constexpr int FRAMES = 20;
    static constexpr std::chrono::milliseconds STALL{300};

    float longestFrame = 0;

private:
    void Update() override {
        // The delta is noted before the sleep, so the stall of frame 1 shows up in the delta of
        // frame 2.
        longestFrame = std::max(longestFrame, Clock::Delta());
        if (Clock::Frame() == 1) std::this_thread::sleep_for(STALL);
        if (Clock::Frame() == FRAMES) Application::Quit();
    }
};

TEST_F(Desktop, TheLoopNeitherRacesNorLeapsAfterAStall) {
    const auto& script = Object::Create("Script").AddComponent<StallThenQuit>();
    const auto start = std::chrono::steady_clock::now();

    engine.Run();

    const std::chrono::duration<float> afterStall = std::chrono::steady_clock::now() - start - StallThenQuit::STALL;
    EXPECT_EQ(Clock::Frame(), StallThenQuit::FRAMES);
    // Twenty frames have 19 gaps between them. The stall takes up one, which leaves 18 that the
    // loop must have waited for.
    EXPECT_GE(afterStall.count(), (StallThenQuit::FRAMES - 2) * Engine::FRAME_SECONDS);
    // Equality shows both that the stall was noticed and that it was cut to the limit, so game
    // time doesn't jump by 0.3 seconds.
    EXPECT_EQ(script.longestFrame, Engine::LONGEST_FRAME_SECONDS);
}

class QuitAfter final : public Component {
public:
    static constexpr int FRAMES = 12;

private:
    void Update() override {
        // The quit is asked for during the frame, which still counts, so the loop ends with the
        // clock at 12.
        if (Clock::Frame() == FRAMES) Application::Quit();
    }
};

// Seconds that the loop runs until the game quits.
float SecondsToQuit(Engine& engine) {
    Object::Create("Script").AddComponent<QuitAfter>();
    const auto start = std::chrono::steady_clock::now();
    engine.Run();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(Desktop, TheLoopKeepsToTheDisplaysRateOrSixtyWhereItIsUnknown) {
    // The offscreen display does not say its rate, and its window has no vsync to hold the loop back.
    EXPECT_EQ(engine.FrameRate(), 60);
    // Twelve frames have 11 gaps, so at 60 a second the run takes at least 0.18 seconds.
    EXPECT_GE(SecondsToQuit(engine), (QuitAfter::FRAMES - 1) / 60.0f);
}

// The processor's time that this thread has had.
double ThreadSeconds() {
    timespec time{};
    // This clock stands still while the thread sleeps, so a loop that waited by spinning would
    // show nearly the whole time here.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Between cheap frames the loop sleeps, so an idle game leaves the processor to the rest of the device.
TEST_F(Desktop, TheLoopSleepsThroughTheTimeThatACheapFrameLeaves) {
    engine.Frame();  // makes the renderer, whose start is not what is measured
    const double start = ThreadSeconds();
    const float seconds = SecondsToQuit(engine);
    // Of a run of about 0.18 seconds, the thread may be busy for no more than about 0.018.
    EXPECT_LT(ThreadSeconds() - start, seconds / 10);
}

TEST(Platform, AGivenFrameRateHoldsTheLoopBackAsADisplaysWould) {
    const ScopedEnvironment video("SDL_VIDEODRIVER", "offscreen");
    const ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    const TempFolder data;
    Engine engine({.dataFolder = data.Path(), .frameRate = 20});
    // 11 gaps at 20 a second make 0.55 seconds, well above the 0.18 that the usual rate would
    // give.
    EXPECT_GE(SecondsToQuit(engine), (QuitAfter::FRAMES - 1) / 20.0f);
}

// The game saves then, and a quit by the game itself ends the loop as a closed window does.
TEST_F(Desktop, TheLoopTellsTheGameOnceWhenItEnds) {
    int leavings = 0;
    Application::OnLeaving([&] { ++leavings; });
    SecondsToQuit(engine);
    EXPECT_EQ(leavings, 1);
    EXPECT_EQ(Clock::Frame(), QuitAfter::FRAMES);
}

TEST_F(Desktop, ClosingTheWindowEndsTheLoop) {
    Frame({.type = SDL_QUIT});
    engine.Run();

    // The one frame is that of the event itself. Run must see that the quit has already come and
    // add no other.
    EXPECT_EQ(Clock::Frame(), 1);
}

}  // namespace
}  // namespace cinder
