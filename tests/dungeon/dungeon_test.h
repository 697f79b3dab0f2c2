#pragma once

#include <gmock/gmock.h>

#include "dungeon/dungeon_director.h"
#include "dungeon/party/player_controller.h"
#include "rules/run/play_record.h"
#include "rules/sheets/localize_data.h"
#include "support/game/game.h"

namespace cinder {

// For gtest's messages.
inline void PrintTo(Cell cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ")";
}

// The game with a seasoned player's saved game, who is shown no prologue and no help pages.
class DungeonTest : public testing::Test {
protected:
    explicit DungeonTest(GameOptions options = {});
    ~DungeonTest() override;

    // Replaces the current floor by one drawn north first, its rows parted by spaces: # wall, . floor, + door,
    // * lit bonfire, M a cave rat, @ the party facing north. Arrange the rest on Map() before Enter().
    static void Draw(std::string_view picture);
    // Starts the scene and waits until the curtain is gone.
    void Enter();
    static void GoDownTo(int floor);

    // A short press of a direction key, and the wait until the party is at rest.
    void Move(Key key, int times = 1);
    void Examine();
    // Taps a story window on until it is gone or asks for a choice.
    void ReadOn();
    void WaitForScene(SceneName scene = SceneName::Dungeon);

    static MapRecord& Map() { return GameManager::MapRecord(); }
    static TeamRecord& Team() { return GameManager::TeamRecord(); }
    static Cell PartyCell() { return GameManager::DungeonRecord().GetCurrentGrid(); }
    static DirectionCode Facing() { return DirectionCode{GameManager::DungeonRecord().CurrentDirection()}; }
    static std::string Localized(std::string_view key) { return LocalizeData::GetLocalize(key); }

    Game game;
};

}  // namespace cinder
