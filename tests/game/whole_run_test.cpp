#include <gmock/gmock.h>

#include "rules/run/play_record.h"
#include "support/game/player/test_player.h"

namespace cinder {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Chance decides much of a run, and any edit to the content deals it anew. So each test plays on until the run that it
// is about comes, as a player would.
constexpr int MOST_RUNS = 4;

struct WholeRun : testing::Test {
    WholeRun() {
        TestPlayer::Hurry(game);
        game.Boot();
    }
    ~WholeRun() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    RunReport PlayUntilARunIs(bool isWon) {
        RunReport run = player.PlayRun();
        for (int runs = 1; runs < MOST_RUNS && run.ending.has_value() != isWon; ++runs) run = player.PlayRun();
        return run;
    }

    Game game;
    TestPlayer player{game};
};

TEST_F(WholeRun, ANewcomerDiesOnTheWayDownAndSpendsHerSoulsOnTheNextRun) {
    const RunReport run = PlayUntilARunIs(false);
    ASSERT_FALSE(run.ending);
    EXPECT_GE(run.floor, 2);

    player.PlayUntil([&] { return game.IsIn(SceneName::Dungeon); });
    EXPECT_EQ(GameManager::TeamRecord().Floor(), 0);
    EXPECT_FALSE(GameManager::PlayRecord().PowerupRecords.empty());
}

TEST_F(WholeRun, WithSoulsToSpendSheReachesAnEnding) {
    GameManager::PlayRecord().Soul = 5000;
    const RunReport run = PlayUntilARunIs(true);
    EXPECT_EQ(run.ending, RootEventCode::A);
    EXPECT_THAT(GameManager::PlayRecord().EndingList, Contains(RootEventCode::A));
    EXPECT_EQ(GameManager::PlayRecord().RecordFloor, run.floor);
}

}  // namespace
}  // namespace cinder
