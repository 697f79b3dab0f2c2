#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/game_components.h"
#include "engine/platform/application.h"
#include "engine/platform/engine.h"
#include "engine/scene/world.h"
#include "figures.h"
#include "measure.h"
#include "rules/run/play_record.h"
#include "support/engine/temp_folder.h"
#include "support/game/arrange.h"

namespace cinder {
namespace {

using Clock = std::chrono::steady_clock;

// Seconds of the scene's own start, which are not measured.
constexpr float SETTLING = 3;
constexpr float MEASURED = 8;
// As the loop kept time before it asked the display.
constexpr float FORMER_FRAME_RATE = 60;
// The smallest window the game allows. A software rasteriser's work grows with the pixels, so there the frames are
// cheap, and what is left is the game's own work and the loop's waiting.
const Vec2 SMALL_WINDOW{180, 320};

double SecondsOf(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Counts the frames and the processor's time of a stretch of real time, then ends the loop. The loop's own thread
// is counted apart from the whole, since a software rasteriser's threads do the work that a phone's GPU would.
class IdleWatch final : public Component {
public:
    double cpuSeconds = 0;
    double loopCpuSeconds = 0;
    double wallSeconds = 0;
    int frames = 0;

private:
    void Update() override {
        const std::chrono::duration<double> since = Clock::now() - _created;
        if (since.count() < SETTLING) return;
        if (frames++ == 0) {
            _start = Clock::now();
            _startCpu = SecondsOf(RUSAGE_SELF);
            _startLoopCpu = SecondsOf(RUSAGE_THREAD);
        }
        wallSeconds = std::chrono::duration<double>(Clock::now() - _start).count();
        cpuSeconds = SecondsOf(RUSAGE_SELF) - _startCpu;
        loopCpuSeconds = SecondsOf(RUSAGE_THREAD) - _startLoopCpu;
        if (wallSeconds >= MEASURED) Application::Quit();
    }

    Clock::time_point _created = Clock::now();
    Clock::time_point _start;
    double _startCpu = 0;
    double _startLoopCpu = 0;
};

// A saved game that stands on a large floor, so that the dungeon scene starts there.
void SaveGameOnLargeFloor(const std::string& folder) {
    Game game({.engine = {.dataFolder = folder}});
    game.OpenStage();
    MakeVeteran();
    EnterFloor(game, 17, RootEventCode::C);
}

void Watch(SceneName scene, const std::string& folder, float frameRate, bool isSmall = false) {
    const std::string command =
        fmt::format("'{}' {} {} '{}' {} {:d}", std::filesystem::read_symlink("/proc/self/exe").string(), IDLE_FLAG,
                    NameOf(scene), folder, frameRate, isSmall);
    std::unique_ptr<FILE, decltype(&pclose)> child(popen(command.c_str(), "r"), pclose);
    double share = 0, loopShare = 0, framesASecond = 0;
    if (!child || std::fscanf(child.get(), "%lf %lf %lf", &share, &loopShare, &framesASecond) != 3) {
        throw std::runtime_error("the game did not run in a window");
    }
    std::string way = frameRate > 0 ? fmt::format("at {:g} a second, as before", frameRate) : "at the display's rate";
    if (isSmall) way += fmt::format(", {:g} x {:g}", SMALL_WINDOW.x, SMALL_WINDOW.y);
    Report(fmt::format("processor in a window, {}: {}", NameOf(scene), way), share, {100, "%"},
           fmt::format("  ({:.1f} frames a second; {:.1f} % on the loop's thread)", framesASecond, loopShare));
}

}  // namespace

void ShowIdle(const std::string& scene, const std::string& folder, float frameRate, bool isSmall) {
    RegisterGameComponents();
    EngineOptions options{.dataFolder = folder};
    if (isSmall) options.windowSize = SMALL_WINDOW;
    if (frameRate > 0) options.frameRate = frameRate;
    Engine engine(options);
    IdleWatch* watch = nullptr;
    World::Current().LoadScene(
        scene, [&] { watch = &Object::Create("IdleWatch", &World::Current().KeptRoot()).AddComponent<IdleWatch>(); });
    engine.Run();
    fmt::print("{} {} {}\n", 100 * watch->cpuSeconds / watch->wallSeconds,
               100 * watch->loopCpuSeconds / watch->wallSeconds, watch->frames / watch->wallSeconds);
}

void MeasureIdle() {
    if (!std::getenv("DISPLAY")) {
        fmt::print("processor in a window: not measured, since there is no display (run the bench under Xvfb)\n");
        return;
    }
    const TempFolder folder;
    SaveGameOnLargeFloor(folder.Path());
    for (const SceneName scene : {SceneName::Title, SceneName::Dungeon}) {
        Watch(scene, folder.Path(), FORMER_FRAME_RATE);
        Watch(scene, folder.Path(), 0);
        Watch(scene, folder.Path(), 0, true);
    }
}

}  // namespace cinder
