// How the director turns the floor's record into things to see.

#include <algorithm>

#include "core/hub/game_manager.h"
#include "dungeon/dungeon_director.h"
#include "dungeon/objects/object_controller.h"
#include "dungeon/objects/placing.h"
#include "dungeon/party/encounter.h"
#include "dungeon/party/player_controller.h"
#include "rules/events/root_data.h"
#include "rules/floors/dungeon_data.h"
#include "rules/floors/map_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/prefab_data.h"
#include "rules/units/enemy_data.h"
#include "views/enemy/enemy_controller.h"

namespace cinder {
namespace {

// What stands on a floor tile; empty for bare floor.
Prefab FeatureOf(GridCode code) {
    const PrefabData& prefabs = PrefabData::Instance();
    switch (code) {
        case GridCode::BonFire: return prefabs.BonfirePrefab;
        case GridCode::WorkBench: return prefabs.WorkBenchPrefab;
        case GridCode::Forge: return prefabs.ForgePrefab;
        case GridCode::Anvil: return prefabs.AnvilPrefab;
        case GridCode::BrewingStand: return prefabs.BrewingStandPrefab;
        case GridCode::Dummy: return prefabs.DummyPrefab;
        case GridCode::Junk: return prefabs.JunkPrefab;
        case GridCode::Chest: return prefabs.ChestPrefab;
        case GridCode::Grass: return prefabs.GrassPrefab;
        case GridCode::Ore: return prefabs.OrePrefab;
        case GridCode::Bed: return prefabs.BedPrefab;
        case GridCode::Water: return prefabs.WaterPrefab;
        // Ladders and doors do not come this far: PlaceTerrain handles them before it asks for a
        // feature.
        default: return {};
    }
}

}  // namespace

void DungeonDirector::PlaceDungeonObjects(MapRecord& map) {
    // A floor's own wall wins over the scene's default. The choice also decides the surroundings,
    // whose prefab name is the wall's name with a suffix, so each wall prefab in use needs a
    // matching "_surroundings" prefab.
    const Prefab ownWall = map.DungeonParams().GetWallPrefab();
    const Prefab& wallPrefab = ownWall ? ownWall : _wallPrefab;
    // Ground, ceiling, fog and ambient light go with the walls.
    Instantiate(Prefab(wallPrefab.Name() + "_surroundings"), _dungeonObjects.Get());
    // Every cell is recorded, also those for which PlaceCell gives null. A map 10 wide and 8 high
    // makes 80 calls.
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y) map.SetDungeonObject({x, y}, PlaceCell(map, {x, y}, wallPrefab));
    }
}

// Gives the object that stands for the cell, if any.
Object* DungeonDirector::PlaceCell(const MapRecord& map, Cell cell, const Prefab& wallPrefab) {
    // The order decides what a cell shows: a root event hides a story event, which hides waiting
    // enemies, and terrain comes last. The first three return early and so get no floor tile from
    // PlaceTerrain.
    if (map.GetGridCode(cell) == GridCode::RootEvent) return PlaceRootEvent(map, cell);
    if (map.GetGridEventElement(cell)) return PlaceMapEvent(map, cell);
    if (const EnemyGroup* enemies = WaitingEnemies(map, cell)) {
        // A whole group is shown by the model of its first enemy. The cell is recorded without an
        // object, although the model stands there.
        PlaceEnemy(enemies->front(), cell);
        return nullptr;
    }
    Object& terrain = PlaceTerrain(map, cell, wallPrefab);
    // Adds the cell to the name, so the object at x 3, y 5 ends in "_3-5".
    terrain.name += fmt::format("_{0}-{1}", cell.x, cell.y);
    return &terrain;
}

Object* DungeonDirector::PlaceRootEvent(const MapRecord& map, Cell cell) {
    const RootParams* event = RootData::Instance().GetRootIDParams(map.GetRootEventID(cell));
    if (!event || !event->EventPrefab()) return nullptr;
    return &Place(event->EventPrefab(), CenterOf(cell), YawOf(map.GetGridDirection(cell)));
}

Object* DungeonDirector::PlaceMapEvent(const MapRecord& map, Cell cell) {
    const EventElement& stage = *map.GetGridEventElement(cell);
    if (!stage.EventPrefab()) return nullptr;
    const std::string& eventID = map.GetGridEventID(cell);
    Object* object = PlaceStage(eventID, stage, cell);
    // The entry lets AdvanceEventObject find the object by its event and swap it when the stage
    // changes. The prefab is kept to tell whether the next stage looks different.
    EventObjects.push_back({eventID, object, stage.EventPrefab(), cell});
    return object;
}

// The facing that the generator chose wins over the stage's own.
Object* DungeonDirector::PlaceStage(const std::string& eventID, const EventElement& stage, Cell cell) {
    if (!stage.EventPrefab()) return nullptr;
    const std::vector<EventDirection>& directions = GameManager::TeamRecord().EventDirections();
    const auto chosen = std::ranges::find(directions, eventID, &EventDirection::ID);
    const float yaw = chosen != directions.end() ? YawOf(chosen->Direction()) : stage.GetObjectRotation();
    return &Place(stage.EventPrefab(), CenterOf(cell), yaw);
}

void DungeonDirector::PlaceEnemy(const std::string& enemyID, Cell cell) {
    const EnemyParams* enemy = EnemyData::Instance().GetEnemyParams(enemyID);
    // An unknown enemy or one without a model shows nothing.
    if (!enemy || !enemy->EnemyPrefab()) return;
    // The cell's y becomes the depth, and the height is fixed: cell (3, 5) stands at (3, -0.5, 5).
    const Object& model = Place(enemy->EnemyPrefab(), {cell.x, FLOOR_Y, cell.y});
    if (auto* controller = model.GetComponent<EnemyController>())
        controller->SetEnemyInDungeon(&_playerController->GetObject());
}

Object& DungeonDirector::PlaceTerrain(const MapRecord& map, Cell cell, const Prefab& wallPrefab) {
    const auto place = [&](const Prefab& prefab, float yaw = 0) -> Object& {
        return Place(prefab, CenterOf(cell), yaw, _dungeonObjects.Get());
    };
    if (map.GetIsWall(cell)) return place(wallPrefab);

    const GridCode code = map.GetGridCode(cell);
    if (code == GridCode::Ladder) return place(PrefabData::Instance().LadderPrefab);
    if (code == GridCode::Door) {
        // The wall piece is made under the door object, so the map has a single object for the
        // cell.
        Object& door = place(_doorPrefab);
        Instantiate(wallPrefab, &door);
        return door;
    }

    Object& tile = place(_floorPrefab);
    const Prefab featurePrefab = FeatureOf(code);
    if (!featurePrefab) return tile;
    // The floor tile stays underneath, but the feature is what gets returned, named and recorded
    // for the cell.
    Object& feature = place(featurePrefab, YawOf(map.GetGridDirection(cell)));
    // Carries the recorded state over to the new object, so a feature that was used up before the
    // scene restarted looks used up again.
    if (auto* looks = feature.GetComponent<ObjectController>()) looks->SetActiveObject(map.GetGridActive(cell));
    return feature;
}

}  // namespace cinder
