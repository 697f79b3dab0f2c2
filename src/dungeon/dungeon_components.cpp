/*
 * Hands the dungeon's component types to the engine's registry in one call, in three groups: the
 * director with the party, doors and floor objects, then the map, then the windows with the key
 * shortcuts.
 */
#include "dungeon/dungeon_components.h"

#include "dungeon/dungeon_director.h"
#include "dungeon/map/canvas_mapping_controller.h"
#include "dungeon/map/floor_info_controller.h"
#include "dungeon/map/mapping_grid_controller.h"
#include "dungeon/objects/door_controller.h"
#include "dungeon/objects/object_controller.h"
#include "dungeon/party/player_controller.h"
#include "dungeon/windows/canvas_awake_controller.h"
#include "dungeon/windows/canvas_event_controller.h"
#include "dungeon/windows/canvas_ladder.h"
#include "dungeon/windows/canvas_last_door_controller.h"
#include "dungeon/windows/canvas_restart_bag_controller.h"
#include "dungeon/windows/canvas_root_controller.h"
#include "dungeon/windows/key_shortcut.h"
#include "engine/scene/registry.h"

namespace cinder {

// The types are template arguments, fixed at compile time, so a component added to a list also
// needs its header included above.
void RegisterDungeonComponents() {
    RegisterComponents<DungeonDirector, PlayerController, DoorController, ObjectController>();
    RegisterComponents<CanvasMappingController, MappingGridController, FloorInfoController>();
    RegisterComponents<CanvasLadder, CanvasEventController, CanvasRootController, CanvasAwakeController,
                       CanvasRestartBagController, CanvasLastDoorController, KeyShortcut>();
}

}  // namespace cinder
