/*
 * Looks floors up and draws the groups of monsters that wait on them. GetEnemyEncount turns the
 * floor's unit codes into candidates, then has GatherGroup build one group for each cell, unless
 * SystemData forces a list of its own. An import replaces a floor's row but carries its map
 * drawing over, and sorts the list at the end.
 */
#include "rules/floors/dungeon_data.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "rules/sheets/system_data.h"
#include "rules/units/enemy_data.h"

namespace cinder {
namespace {

using Candidates = std::vector<const EnemyParams*>;

// As many of the smallest size as the largest budget holds. It also ends a group of monsters that weigh nothing.
constexpr int MAX_GROUP = ToInt(Weight::XL) / ToInt(Weight::S);

// Bosses are no candidates.
Candidates FindCandidates(const DungeonParams& floor) {
    const auto& ordinary = EnemyData::Instance().EnemyList();
    Candidates candidates;
    for (const std::string& unitCode : floor.DungeonEnemy().EnemyIDs()) {
        const auto found = std::ranges::find(ordinary, unitCode, &EnemyParams::UnitCode);
        if (found != ordinary.end()) {
            candidates.push_back(*found);
        } else {
            Log::Warning("{} names {}, which is no ordinary enemy", floor.ID(), unitCode);
        }
    }
    return candidates;
}

// The leader joins whatever it weighs. If it uses up a positive budget or exceeds it, the chance
// is 0 or less and it stays alone. The same enemy may be drawn more than once.
std::vector<std::string> GatherGroup(const EnemyParams& leader, const Candidates& candidates, int budget, int growth) {
    std::vector<std::string> group{leader.UnitCode()};
    int remaining = budget - leader.BodySize();
    for (;;) {
        const float share = static_cast<float>(remaining) / static_cast<float>(budget);
        // With a growth of 120 and half the budget left the chance is 60, so draws of 60 to 99 end
        // the group. While more than five sixths are left, no draw can end it.
        const float chance = std::ceil(share * static_cast<float>(growth));
        if (static_cast<float>(Random::Range(0, 100)) >= chance) return group;

        Candidates fitting = candidates;
        std::erase_if(fitting, [&](const EnemyParams* enemy) { return enemy->BodySize() > remaining; });
        if (fitting.empty() || std::ssize(group) == MAX_GROUP) return group;

        const EnemyParams& follower = *fitting[Random::Range(0, static_cast<int>(fitting.size()))];
        group.push_back(follower.UnitCode());
        remaining -= follower.BodySize();
    }
}

}  // namespace

void DungeonData::ReadAsset(const Node& asset) {
    _dungeonList.Read(asset);
}

// Where rows overlap, the first in the list wins, so the order by ID decides. Gives null if no row
// has that floor and route.
const DungeonParams* DungeonData::GetDungeonParams(int floor, RootEventCode rootEventCode) const {
    for (const DungeonParams* row : DungeonList()) {
        if (row->Floor() == floor && row->Root().Has(rootEventCode)) return row;
    }
    return nullptr;
}

std::vector<EnemyEncount> DungeonData::GetEnemyEncount(std::string_view dungeonID,
                                                       const std::vector<Cell>& encountPos) const {
    const DungeonParams* floor = GetDungeonParams(dungeonID);
    if (!floor) return {};
    const Candidates candidates = FindCandidates(*floor);
    size_t leader = Random::Range(0, static_cast<int>(candidates.size()));

    const SystemData::IdList* forcedIDs = SystemData::Instance().EnemyIDs();
    // A forced list counts only if at least one of its codes is known; otherwise the floor's own
    // candidates are used. It goes to each cell whole, whatever the weight budget.
    const auto forced = forcedIDs ? KnownEnemies(*forcedIDs) : std::vector<std::string>();
    if (forced.empty() && candidates.empty()) return {};

    const int budget = ToInt(floor->DungeonEnemy().MaxWeight());
    const auto nextGroup = [&] {
        // From a random start the leaders go round: 2, 0, 1 among three. The modulo needs a
        // candidate, which the return above ensures when nothing is forced.
        return GatherGroup(*candidates[leader++ % candidates.size()], candidates, budget, _groupEncountIndex);
    };
    std::vector<EnemyEncount> groups;
    for (Cell cell : encountPos) groups.push_back({forced.empty() ? nextGroup() : forced, cell});
    return groups;
}

void DungeonData::ImportRow(const SheetRow& row) {
    if (row.ID().empty()) return;
    const DungeonParams* known = GetDungeonParams(row.ID());
    // The map drawing isn't in the sheet, and the constructor checks the size against it, so the
    // known one has to be passed in here and not restored afterwards.
    DungeonParams floor(row, known ? known->MapStatus() : MapStatus());
    _dungeonList.FindOrAdd(row.ID()) = std::move(floor);
}

void DungeonData::FinishImport(const cinder::ImportData&) {
    _dungeonList.SortBy(&DungeonParams::ID);
}

std::vector<std::string> KnownEnemies(std::vector<std::string> unitCodes) {
    std::erase_if(unitCodes, [](const std::string& unitCode) {
        const bool isUnknown = !EnemyData::Instance().GetEnemyParams(unitCode);
        if (isUnknown) Log::Warning("There is no enemy {}", unitCode);
        return isUnknown;
    });
    return unitCodes;
}

}  // namespace cinder
