#include "core/data/save_load_manager.h"
#include "engine/base/clock.h"
#include "figures.h"
#include "measure.h"
#include "rules/floors/auto_move.h"
#include "rules/floors/dungeon_generator.h"
#include "rules/run/play_record.h"
#include "support/game/arrange.h"
#include "support/game/floor_plan.h"
#include "support/game/player/test_player.h"

namespace cinder {

void MeasureRuns() {
    constexpr int RUNS = 20;
    Game game;
    game.Boot();
    // With every power-up the first runs go as deep as the last. Otherwise the templates of deeper floors, which are
    // loaded once and kept, would count as growth.
    GameManager::PlayRecord().Soul = 1'000'000;
    double afterSecond = 0;
    const double time = MillisecondsOf([&] {
        for (int run = 1; run <= RUNS; ++run) {
            TestPlayer(game).PlayRun();
            game.PlayedSounds().clear();
            if (run == 2) afterSecond = Megabytes("VmRSS");
        }
    });
    Report("headless play against real time", Clock::Now() * 1000 / time, {200, "times", true});
    Report("memory growth, 2nd to 20th run", (Megabytes("VmRSS") / afterSecond - 1) * 100, {5, "%"});
}

void MeasureFloors() {
    Game game;
    game.OpenStage();
    MakeVeteran();
    EnterFloor(game, 17, RootEventCode::C);
    RevealFloor();
    const MapRecord& map = GameManager::MapRecord();
    const auto median = [](const std::function<void()>& work) { return Percentile(TimesOf(200, work), 50); };

    Report("saving on a 21 x 21 floor", median([] { SaveLoadManager::Instance().SaveData(GameManager::PlayRecord()); }),
           {8, "ms"});

    // No way leads into the wall, so the search has to cover the whole floor.
    Report("path search across it", 1000 * median([&] {
                                        AutoMove::GetNextAction(map, map.StartPosition, 0, {0, 0});
                                    }),
           {50, "us"});

    const int rooms = DungeonGenerator::MinRoomsFor(map.width());
    Report("generating it", median([&] {
               DungeonGenerator(map.DungeonID(), map.width(), map.height())
                   .GenerateRandomDungeon(rooms, rooms + 2, map.DungeonParams().Exit(), {});
           }),
           {1, "ms"});
}

}  // namespace cinder
