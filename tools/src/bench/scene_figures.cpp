/*
 * Measures what the player waits for: the start of the program, the loading of scenes, and single
 * frames with and without drawing. Walk, Fight and StandAmongHidden play a scene by themselves and
 * return the time of each frame, from which the Measure functions report a percentile.
 * MeasureStart instead runs this program again as a child, which ends up in ShowTitle and prints a
 * line once the title is ready.
 */
#include <filesystem>

#include "dungeon/dungeon_director.h"
#include "engine/render/gl.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "figures.h"
#include "measure.h"
#include "rules/run/play_record.h"
#include "support/game/arrange.h"
#include "support/game/floor_plan.h"

namespace cinder {
namespace {

constexpr int LARGE_FLOOR = 17;
// Shared by the start, loading and drawing figures and by the picture they are compared with.
// MeasureFrames uses the default options instead.
const GameOptions DRAWING{.engine = {.drawsEveryFrame = true}};
const EnemyGroup FULLEST_GROUP{"IceTroll", "CandlePriest", "Wraith", "BoneSoldier"};

// So that no measurement ends in her death.
void KeepHeroAlive() {
    HeroRecord& hero = GameManager::HeroRecord();
    hero.SurvivalStatus().fill(100);
    hero.SetLP(hero.GetMaxLP());
}

void EnterLargeFloor(Game& game) {
    MakeVeteran();
    EnterFloor(game, LARGE_FLOOR, RootEventCode::C);
    RevealFloor();
}

// The frames of an automatic walk from ladder to ladder, under the large map or in plain view.
std::vector<double> Walk(Game& game, int frames, bool showsMap, const Action& afterFrame = {}) {
    // Monsters are removed before the scene is entered, so that the walk meets none.
    RemoveMonsters();
    game.GoTo(SceneName::Dungeon);
    if (showsMap) game.Press("MapButton");
    const std::vector<Cell> ladders = CellsOf(GridCode::Ladder);
    DungeonDirector& director = DungeonDirector::Instance();
    std::vector<double> times;
    // Counts trips, not frames: a new target is chosen only when the last walk has ended, and the
    // ladders are taken in turn. The floor needs at least one ladder.
    for (size_t trip = 0; std::ssize(times) < frames;) {
        if (!director.IsAutoMove()) {
            director.SetAutoMovePos(ladders[trip++ % ladders.size()]);
            director.SetIsAutoMove(true);
        }
        KeepHeroAlive();
        // Only the step is timed; healing the hero and the caller's own work after the frame stay
        // outside.
        times.push_back(MillisecondsOf([&] { game.Step(); }));
        RunIfSet(afterFrame);
    }
    return times;
}

// The frames of a battle in which the hero plays a card now and then and four monsters take their turns.
std::vector<double> Fight(Game& game, int frames, const Action& afterFrame = {}) {
    EnterBattle(game, FULLEST_GROUP);
    game.WaitUntilTappable("EndTurnButton");
    constexpr Key TURN[] = {Key::Right, Key::Enter, Key::Enter, Key::Right, Key::Enter, Key::Enter, Key::M};
    constexpr int FRAMES_A_KEY = 30;
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        // Each key has 30 frames: pressed in the first, released in the second, and plain steps
        // for the rest. Frame 61 releases the third key, and after 210 frames the sequence starts
        // again.
        const Key key = TURN[frame / FRAMES_A_KEY % std::size(TURN)];
        const int phase = frame % FRAMES_A_KEY;
        KeepHeroAlive();
        times.push_back(MillisecondsOf([&] {
            phase == 0 ? game.KeyDown(key) : phase == 1 ? game.KeyUp(key) : game.Step();
        }));
        RunIfSet(afterFrame);
    }
    return times;
}

// Stands for the many widgets that do something each frame while they are shown.
class Ticker final : public Component {
protected:
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }

private:
    int ticks = 0;
};

// The frames of standing in the dungeon while the scene also holds that many hidden panels, each with an image, a
// button and a ticker. What is hidden should cost nothing.
std::vector<double> StandAmongHidden(Game& game, int frames, int hidden) {
    game.GoTo(SceneName::Dungeon);
    // All panels hang from this one object, so destroying it removes them together.
    Object& canvas = Object::Create("HiddenPanels").AddComponent<Canvas>().GetObject();
    for (int i = 0; i < hidden; ++i) {
        Object& panel = Object::Create("Panel", &canvas);
        panel.AddComponent<Image>();
        panel.AddComponent<Button>();
        panel.AddComponent<Ticker>();
        panel.SetActive(false);
    }
    // Takes the cost of creating the panels out of the measured frames.
    game.Step();
    std::vector<double> times = TimesOf(frames, [&] {
        KeepHeroAlive();
        game.Step();
    });
    canvas.Destroy();
    // Lets a frame pass after the removal, so that a later call with more panels starts without
    // these.
    game.Step();
    return times;
}

// The yardstick for drawn scenes: one image stretched over the whole canvas, without the game
// around it. It takes the same 95th percentile as the scenes, so that the ratio compares like with
// like.
double PictureFrame() {
    Driver driver(DRAWING.engine);
    Object& picture = Object::Create("Picture", &Object::Create("Canvas").AddComponent<Canvas>().GetObject());
    picture.anchors = {0, 0, 1, 1};
    picture.AddComponent<Image>().Sprite = Sprite("endings/a");
    return Percentile(TimesOf(120, [&] { driver.Step(); }), 95);
}

}  // namespace

void ShowTitle() {
    Game game(DRAWING);
    World::Current().LoadScene(NameOf(SceneName::Title));
    game.WaitUntilShown("StartPrompt");
    fmt::print("ready\n");
    // The parent reads through a pipe, where the line would otherwise wait in the buffer until the
    // program exits and the closing of the game would count as start time.
    std::fflush(stdout);
}

void MeasureStart() {
    // The link is resolved here, because inside the shell that popen starts it would name the
    // shell.
    const std::string command =
        fmt::format("'{}' {}", std::filesystem::read_symlink("/proc/self/exe").string(), TITLE_FLAG);
    std::vector<double> times;
    for (int start = 0; start < 5; ++start) {
        // Declared outside the timed work, since pclose waits for the child to exit. It is closed
        // at the end of each round, so no two children run at once.
        std::unique_ptr<FILE, decltype(&pclose)> child(nullptr, pclose);
        times.push_back(MillisecondsOf([&] {
            child.reset(popen(command.c_str(), "r"));
            // Blocks until the child's first byte; an end of file instead means that it left
            // without showing the title.
            if (!child || std::fgetc(child.get()) == EOF) throw std::runtime_error("the title did not come up");
        }));
    }
    // The median of five starts, turned from milliseconds into seconds.
    Report("start to a ready title", Percentile(times, 50) / 1000, {0.7, "s"});
}

void MeasureLoading() {
    Game game(DRAWING);
    game.Boot();
    MakeVeteran();
    // From the frame that switches scenes to the first that the new director has drawn.
    const auto measure = [&](SceneName scene) {
        GameManager::Instance().LoadSceneFadeOut(scene);
        // Overwritten by each step, so the frames of the fade drop out and only the one that
        // switches scenes is kept. The frames until the new scene is ready are then added.
        double time = 0;
        while (World::Current().SceneName() != NameOf(scene)) time = MillisecondsOf([&] { game.Step(); });
        time += MillisecondsOf([&] { game.WaitUntil([&] { return game.IsIn(scene); }); });
        Report("loading " + NameOf(scene), time, {100, "ms"});
        game.Wait(0.2f);
    };
    measure(SceneName::PowerUp);
    TeamRecord& team = GameManager::TeamRecord();
    // The route and the floor have to be set before the dungeon scene is loaded.
    team.SetRootEventCode(RootEventCode::C);
    while (team.Floor() < LARGE_FLOOR) team.MoveFloor();
    measure(SceneName::Dungeon);
    // The battle's record must exist before its scene is loaded, and it takes the dungeon's ID
    // from the current map.
    GameManager::PlayRecord().InitBattleRecord(FULLEST_GROUP, GameManager::MapRecord().DungeonID(), {0, 0}, false);
    for (const SceneName scene : {SceneName::Battle, SceneName::Ending, SceneName::Result, SceneName::Title})
        measure(scene);
}

void MeasureFrames() {
    constexpr int FRAMES = 3000;
    Game game;
    game.OpenStage();
    EnterLargeFloor(game);
    Report("frame without drawing, 99 %: walk with map", Percentile(Walk(game, FRAMES, true), 99), {0.5, "ms"});
    Report("frame without drawing, 99 %: full battle", Percentile(Fight(game, FRAMES), 99), {0.5, "ms"});
    for (const auto& [hidden, name] : {std::pair(1'000, "1,000"), std::pair(10'000, "10,000")}) {
        Report(fmt::format("frame without drawing, 99 %: {} hidden", name),
               Percentile(StandAmongHidden(game, FRAMES, hidden), 99), {0.5, "ms"});
    }
}

void MeasureDrawing() {
    constexpr int FRAMES = 300;
    // Measured before the game is created, so that the two engines never exist side by side.
    const double pictureFrame = PictureFrame();
    const auto report = [&](SceneName scene, const std::vector<double>& times) {
        const double time = Percentile(times, 95);
        Report("drawn frame, 95 %: " + NameOf(scene), time, {16.7, "ms"},
               fmt::format("  ({:.1f} x one picture)", time / pictureFrame));
    };
    Game game(DRAWING);
    const auto watch = [&](SceneName scene) {
        game.GoTo(scene);
        report(scene, TimesOf(FRAMES, [&] { game.Step(); }));
    };
    int mostCalls = 0;
    // Handed to Walk and Fight to run after each frame, so that it keeps the highest count of any
    // single frame.
    const auto countCalls = [&] { mostCalls = std::max(mostCalls, RenderStats::drawCalls); };

    game.OpenStage();
    watch(SceneName::Title);
    watch(SceneName::PowerUp);
    EnterLargeFloor(game);
    report(SceneName::Dungeon, Walk(game, 2 * FRAMES, false, countCalls));
    // Takes the dungeon's peak and starts the battle from 0. The scenes watched after the battle
    // do not count calls, so its peak still stands when it is reported.
    const int dungeonCalls = std::exchange(mostCalls, 0);
    report(SceneName::Battle, Fight(game, 2 * FRAMES, countCalls));
    watch(SceneName::Ending);
    watch(SceneName::Result);
    Report("draw calls, most: Dungeon", dungeonCalls, {60, "calls"});
    Report("draw calls, most: Battle", mostCalls, {100, "calls"});
    // VmHWM is the highest resident memory since the process began, so groups measured earlier in
    // the same run count too.
    Report("peak memory with drawing", Megabytes("VmHWM"), {300, "MB"});
}

}  // namespace cinder
