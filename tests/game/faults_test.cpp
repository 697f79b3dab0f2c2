// The short forms of the trials that tools/soak runs at length.

#include <gtest/gtest.h>

#include "support/soak/trials.h"

namespace cinder {
namespace {

TEST(Faults, AKillWhileSavingLosesNoGame) {
    KillWhileSaving(1, 8);
}

TEST(Faults, AFullDiskKeepsTheEarlierSave) {
    SaveOnFullDisk(1, 4);
}

TEST(Faults, AMangledSheetIsRefusedOrPlayable) {
    FuzzSheets(1, 9);
}

TEST(Faults, AMangledSavedGameIsRefusedOrResumable) {
    FuzzSavedGames(1, 5);
}

TEST(Faults, NoServerAnswerStopsTheAccountScreenOrSpoilsTheGame) {
    FuzzServerAnswers(1, 30);
}

TEST(Faults, EveryExitOfEveryFloorCanBeReached) {
    CheckFloors(1, 300);
}

class MonkeySession : public testing::TestWithParam<uint32_t> {};

TEST_P(MonkeySession, BreaksNothing) {
    LooseMonkey(GetParam(), 1);
}

// Enough to begin once in each situation.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySession, testing::Range(0u, 11u));

}  // namespace
}  // namespace cinder
