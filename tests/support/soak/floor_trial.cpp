/*
 * Generates dungeon floors from the rows of the dungeon data and checks that each exit can be
 * reached from the start. For each floor a new run is first brought to the row's depth on a route
 * the row allows, then the floor is generated, revealed and searched with the automatic walk. A
 * failure leaves as a TrialFailure that names the row.
 */
#include "rules/events/event_data.h"
#include "rules/floors/auto_move.h"
#include "rules/floors/dungeon_data.h"
#include "rules/floors/dungeon_generator.h"
#include "rules/run/play_record.h"
#include "support/game/game.h"
#include "support/soak/situation.h"
#include "support/soak/trials.h"

namespace cinder {
namespace {

void BeginRunAt(const DungeonParams& row, TrialDice& dice) {
    std::vector<RootEventCode> routes = MembersOf<RootEventCode>();
    // Only the routes that this row lists are left to pick from, so that the run could really
    // stand on this floor.
    std::erase_if(routes, [&](RootEventCode route) { return !row.Root().Has(route); });
    GameManager::PlayRecord().InitPlayRecord();
    TeamRecord& team = GameManager::TeamRecord();
    team.SetRootEventCode(dice.Pick(routes));
    while (team.Floor() < row.Floor()) team.MoveFloor();
}

// Also reveals the floor, since the automatic walk keeps to what has been seen.
std::vector<Cell> RevealExits(MapRecord& map, bool isBossFloor) {
    std::vector<Cell> exits;
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y) {
            map.GetGridRecord({x, y})->SetIsMapping(true);
            if (map.GetGridCode({x, y}) == GridCode::Ladder) exits.push_back({x, y});
        }
    }
    for (const EventPosition& event : GameManager::TeamRecord().EventPositions()) {
        // A locked door counts as an exit on a boss floor only. Events are read from the team
        // record, not from the map.
        if (isBossFloor && event.ID() == "LockDoor") exits.push_back(event.Position());
    }
    return exits;
}

// Judged by the automatic walk's search, which shares nothing with the generator's own check.
void CheckFloor(const DungeonParams& row, const LadderRecord& arrival) {
    const int rooms = DungeonGenerator::MinRoomsFor(row.MapSize().x);
    const auto map = DungeonGenerator(row.ID(), row.MapSize().x, row.MapSize().y)
                         .GenerateRandomDungeon(rooms, rooms + 2, row.Exit(), arrival);
    if (!map) throw TrialFailure(row.ID() + " could not be generated");

    const std::vector<Cell> exits = RevealExits(*map, row.Boss());
    // Even a row that asks for no exits must have one: with Exit() at 0 the least is 1, with 2 it
    // is 2.
    if (std::ssize(exits) < std::max(1, row.Exit())) throw TrialFailure(row.ID() + " lacks an exit");
    for (const Cell exit : exits) {
        if (AutoMove::GetNextAction(*map, map->StartPosition, 0, exit) == AutoMoveAction::NoPath) {
            throw TrialFailure(fmt::format("{} has no way to its exit at {}, {}", row.ID(), exit.x, exit.y));
        }
    }
}

}  // namespace

void CheckFloors(uint32_t seed, int floors) {
    TrialDice dice(seed);
    Game game({.seed = seed});
    game.OpenStage();
    std::vector<const DungeonParams*> rows = DungeonData::Instance().DungeonList();
    // A row with a fixed map leaves the generator nothing to do.
    std::erase_if(rows, [](const DungeonParams* row) { return !row->MapStatus().MapFix().empty(); });
    for (int i = 0; i < floors; ++i) {
        // The rows are taken in turn and start again at the end, so 25 floors over 10 rows try
        // each row at least twice.
        const DungeonParams& row = *rows[i % rows.size()];
        BeginRunAt(row, dice);
        CheckFloor(row, AnyPromises(dice));
    }
}

}  // namespace cinder
