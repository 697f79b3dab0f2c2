#pragma once

#include "rules/floors/cell.h"
#include "rules/floors/grid_code.h"
#include "support/game/game.h"

namespace cinder {

// A game that takes pictures of itself.
class Tourist : public Game {
public:
    // Each picture's path is `prefix` and its name.
    Tourist(GameOptions options, std::string prefix) : Game(std::move(options)), _prefix(std::move(prefix)) {}

    // Lets windows come to rest first. Logs an error for each text in the picture that is cut off or missing.
    void Snap(std::string_view name, float seconds = 0.5f);
    // Loads the dungeon again, as the records now have it, with no window open.
    void Reenter();

    // A veteran on that floor, fed and rested, with gear and a well-filled bag.
    void StartRun(int floor);
    // Puts that facility in the corner of a room, and stands the party at it.
    void StandAt(GridCode code, bool isActive = true);
    // Stands the party that many cells before one of these, looking at it.
    void StandBefore(const std::vector<Cell>& sights, int distance = 1);
    void Examine();
    // Turns the pages of a story window until it closes or asks something.
    void ReadOn();

private:
    std::string _prefix;
    std::optional<Cell> _facilityCell;
};

// A leg of the tour starts from a game before its first scene.
void TourMenus(Tourist& game);
void TourAccount(Tourist& game);
void TourEndings(Tourist& game);
void TourHelp(Tourist& game);
void TourDungeon(Tourist& game);
void TourCamp(Tourist& game);
void TourBattle(Tourist& game);
void TourWorld(Tourist& game);
void TourMonsters(Tourist& game);
void TourGroups(Tourist& game);

}  // namespace cinder
