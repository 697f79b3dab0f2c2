#pragma once

#include "engine/base/asset.h"
#include "rules/events/root_event_code.h"
#include "rules/floors/cell.h"
#include "rules/floors/weight.h"

namespace cinder {

class SheetRow;

// The routes on which a floor row applies.
class DungeonRoot {
public:
    DungeonRoot() = default;
    explicit DungeonRoot(const SheetRow& row);

    bool Has(RootEventCode route) const;

private:
    std::array<bool, 7> _routes{};
};

// The facilities that a floor's exits can promise.
class DungeonEnvironment {
public:
    DungeonEnvironment() = default;
    explicit DungeonEnvironment(const SheetRow& row);

    bool Bonfire() const { return _bonfire; }
    bool Workbench() const { return _workbench; }
    bool Forge() const { return _forge; }
    bool Anvil() const { return _anvil; }
    bool BrewingStand() const { return _brewingStand; }
    bool Dummy() const { return _dummy; }
    bool Bed() const { return _bed; }
    bool Chest() const { return _chest; }
    bool Water() const { return _water; }
    int Node() const { return _node; }

private:
    bool _bonfire = false;
    bool _workbench = false;
    bool _forge = false;
    bool _anvil = false;
    bool _brewingStand = false;
    bool _dummy = false;
    bool _bed = false;
    bool _chest = false;
    bool _water = false;
    int _node = 0;
};

// A floor drawn by hand.
class MapStatus {
public:
    // Lines of cells parted by commas, north first; "0" is floor. Empty for a floor that is generated.
    const std::string& MapFix() const { return _mapFix; }
    Cell StartPosition() const { return _startPosition; }

    // The cells of MapFix by [y][x], so the last line comes first: true for floor.
    std::vector<std::vector<bool>> FloorRows() const;

    CINDER_FIELDS(_mapFix, _startPosition);

private:
    std::string _mapFix;
    Cell _startPosition;
};

class DungeonEnemy {
public:
    DungeonEnemy() = default;
    explicit DungeonEnemy(const SheetRow& row);

    // How many groups wait on the floor.
    int EncountGrid() const { return _encountGrid; }
    int MinEnemy() const { return _minEnemy; }
    // What the body sizes of one group may add up to.
    Weight MaxWeight() const { return _maxWeight; }
    int Level() const { return _level; }
    const std::vector<std::string>& EnemyIDs() const { return _enemyIDs; }
    // Those behind the floor's last door.
    const std::vector<std::string>& BossIDs() const { return _bossIDs; }

private:
    int _encountGrid = 0;
    int _minEnemy = 0;
    Weight _maxWeight = Weight::S;
    int _level = 0;
    std::vector<std::string> _enemyIDs;
    std::vector<std::string> _bossIDs;
};

// One floor, on some of the routes. Its fixed layout is authored; all else comes from the sheet.
class DungeonParams {
public:
    // The least size in which the generator finds room for a floor's content.
    static constexpr int MIN_GENERATED_SIZE = 9;
    // The locked room of a boss floor has a fixed place, which only a map of this size holds.
    static constexpr int MIN_BOSS_SIZE = 21;

    DungeonParams() = default;
    explicit DungeonParams(std::string id) : _id(std::move(id)) {}
    // Fails the row when the floor that it describes could not be built or shown.
    DungeonParams(const SheetRow& row, cinder::MapStatus mapStatus);

    // Also the text key of the floor's name.
    const std::string& ID() const { return _id; }
    const DungeonRoot& Root() const { return _root; }
    int Floor() const { return _floor; }
    // Every cell counts as explored.
    bool Mapped() const { return _mapped; }
    bool Boss() const { return _boss; }
    Cell MapSize() const { return _mapSize; }
    int Exit() const { return _exit; }
    int Wall() const { return _wall; }
    const cinder::DungeonEnvironment& DungeonEnvironment() const { return _dungeonEnvironment; }
    // What a step drains.
    float Hunger() const { return _hunger; }
    float Thirst() const { return _thirst; }
    float Fatigue() const { return _fatigue; }
    float Temperature() const { return _temperature; }
    const cinder::MapStatus& MapStatus() const { return _mapStatus; }
    const cinder::DungeonEnemy& DungeonEnemy() const { return _dungeonEnemy; }

    // A wall number that this version of the game has no model for gets the first.
    Prefab GetWallPrefab() const;

    CINDER_FIELDS(_id, _mapStatus);

private:
    int LeastSize() const;

    std::string _id;
    DungeonRoot _root;
    int _floor = 0;
    bool _mapped = false;
    bool _boss = false;
    Cell _mapSize;
    int _exit = 0;
    int _wall = 0;
    cinder::DungeonEnvironment _dungeonEnvironment;
    float _hunger = 0;
    float _thirst = 0;
    float _fatigue = 0;
    float _temperature = 0;
    cinder::MapStatus _mapStatus;
    cinder::DungeonEnemy _dungeonEnemy;
};

}  // namespace cinder
