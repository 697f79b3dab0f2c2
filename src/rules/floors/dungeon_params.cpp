/*
 * Builds a floor's description from one sheet row and checks its size and exits. The parts read
 * their own columns of the same row, while the map drawing is handed in by the caller. The checks
 * wait until all members are set, since LeastSize depends on the boss flag and the drawing.
 */
#include "rules/floors/dungeon_params.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "rules/floors/map_record.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/sheet_table.h"

namespace cinder {
namespace {

constexpr int ENEMY_COLUMNS = 5;
constexpr int BOSS_COLUMNS = 3;

// By number and not by prefix, since "EnemyLevel" and "Boss" are columns too.
std::vector<std::string> NumberedCells(const SheetRow& row, std::string_view stem, int count) {
    std::vector<std::string> cells;
    for (int i = 0; i < count; ++i) {
        // Blank cells are left out and the rest close up: Enemy0 and Enemy2 alone give a list of
        // two.
        if (const std::string& cell = row.Text(fmt::format("{}{}", stem, i)); !cell.empty()) cells.push_back(cell);
    }
    return cells;
}

}  // namespace

DungeonRoot::DungeonRoot(const SheetRow& row) {
    // A route's name is its column and its number its place in _routes, so B is read from column
    // "B" into place 1.
    for (size_t i = 0; i < _routes.size(); ++i) _routes[i] = row.Bool(NameOf(static_cast<RootEventCode>(i)));
}

// None is -1 and has to be turned away before it serves as an index.
bool DungeonRoot::Has(RootEventCode route) const {
    return ToInt(route) >= 0 && ToInt(route) < std::ssize(_routes) && _routes[ToInt(route)];
}

DungeonEnvironment::DungeonEnvironment(const SheetRow& row)
    : _bonfire(row.Bool("Bon")),
      _workbench(row.Bool("Wor")),
      _forge(row.Bool("For")),
      _anvil(row.Bool("Anv")),
      _brewingStand(row.Bool("Bre")),
      _dummy(row.Bool("Dum")),
      _bed(row.Bool("Bed")),
      _chest(row.Bool("Che")),
      _water(row.Bool("Wat")),
      _node(row.Int("Node")) {}

std::vector<std::vector<bool>> MapStatus::FloorRows() const {
    std::vector<std::vector<bool>> rows;
    // A line end of two characters turns into two breaks, and the empty line between them is
    // skipped below.
    for (const std::string& line : Split(ReplaceAll(_mapFix, "\r", "\n"), "\n")) {
        if (line.empty()) continue;
        std::vector<bool>& row = rows.emplace_back();
        for (std::string_view cell : SplitViews(line, ",")) {
            if (!cell.empty()) row.push_back(cell == "0");
        }
    }
    // The drawing has the north on top, but y grows to the north. Of the lines "1,0" and "1,1" the
    // second becomes row 0, and the one floor cell is at (1, 1).
    std::ranges::reverse(rows);
    return rows;
}

DungeonEnemy::DungeonEnemy(const SheetRow& row)
    : _encountGrid(row.Int("EncountGrid")),
      _minEnemy(row.Int("MinEnemy")),
      _maxWeight(row.Enum<Weight>("MaxWeight")),
      _level(row.Int("EnemyLevel")),
      _enemyIDs(NumberedCells(row, "Enemy", ENEMY_COLUMNS)),
      _bossIDs(NumberedCells(row, "Boss", BOSS_COLUMNS)) {}

DungeonParams::DungeonParams(const SheetRow& row, cinder::MapStatus mapStatus)
    : _id(row.ID()),
      _root(row),
      _floor(row.Int("Floor")),
      _mapped(row.Bool("Mapped")),
      _boss(row.Bool("Boss")),
      _mapSize{row.Int("Size"), row.Int("Size")},
      _exit(row.Int("Exit")),
      _wall(row.Int("Wall")),
      _dungeonEnvironment(row),
      _hunger(row.Float("Hunger")),
      _thirst(row.Float("Thirst")),
      _fatigue(row.Float("Fatigue")),
      _temperature(row.Float("Temp")),
      _mapStatus(std::move(mapStatus)),
      _dungeonEnemy(row) {
    // Both sides come from "Size", so testing x covers y too.
    if (const int least = LeastSize(); _mapSize.x < least || _mapSize.x > MapRecord::MAX_SIZE) {
        row.Fail("Size", fmt::format("this floor needs a size from {} to {}", least, MapRecord::MAX_SIZE));
    }
    if (_exit < 0 || _exit > MapRecord::LadderNum) {
        row.Fail("Exit", fmt::format("a floor has from 0 to {} exits", MapRecord::LadderNum));
    }
}

int DungeonParams::LeastSize() const {
    if (_mapStatus.MapFix().empty()) return _boss ? MIN_BOSS_SIZE : MIN_GENERATED_SIZE;
    const auto rows = _mapStatus.FloorRows();
    size_t extent = rows.size();
    for (const std::vector<bool>& row : rows) extent = std::max(extent, row.size());
    const Cell start = _mapStatus.StartPosition();
    // The map is square, so the longer extent counts, and positions start at 0. A drawing of 8
    // rows with at most 9 cells and a start at (3, 9) needs max(9, 4, 10) = 10.
    return std::max({static_cast<int>(extent), start.x + 1, start.y + 1});
}

Prefab DungeonParams::GetWallPrefab() const {
    const std::vector<Prefab>& walls = PrefabData::Instance().WallPrefabs;
    // A wall number outside the list falls back to the first prefab. With an empty list, at()
    // throws.
    return walls.at(_wall >= 0 && _wall < std::ssize(walls) ? _wall : 0);
}

}  // namespace cinder
