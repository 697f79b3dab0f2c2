#pragma once

#include "rules/run/game_links.h"

namespace cinder {

class BagRecord;
class BattleRecord;
class DungeonRecord;
class EventRecord;
class HeroRecord;
class MapRecord;
class PlayRecord;
class TeamRecord;

// How records reach the saved game that they are part of, and the game around it.
class CurrentGame {
public:
    // The hub installs the saved game, or a test does. Null removes it.
    static void Install(std::shared_ptr<PlayRecord> playRecord);
    static bool IsInstalled();

    // Each throws std::logic_error when there is no such record. Do not keep the reference beyond the frame: a new
    // game replaces the records, and PlayRecord hands out shared pointers for that.
    static PlayRecord& Play();
    static TeamRecord& Team();
    static HeroRecord& Hero();
    static BagRecord& Bag();
    static DungeonRecord& Dungeon();
    static MapRecord& Map();
    static EventRecord& Events();
    // Null when no battle has been prepared.
    static BattleRecord* Battle();

    // The level of a permanent upgrade; 0 while no saved game is installed.
    static int Powerup(int no);

    static GameLinks& Links();
    // These do nothing while their link is missing.
    static void PlaySE(std::string_view name);
    static void UpdateInfo();
};

}  // namespace cinder
