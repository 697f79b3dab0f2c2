/*
 * Hands the camp's component classes to the engine's registry in a single call. The classes are
 * named as template arguments, so the header that declares a class has to be included here before
 * it can join the list.
 */
#include "camp/camp_components.h"

#include "camp/button_row.h"
#include "camp/craft/canvas_craft_controller.h"
#include "camp/craft/craft_list_controller.h"
#include "camp/craft/craft_slot_controller.h"
#include "camp/facilities/canvas_bed_controller.h"
#include "camp/facilities/canvas_bonfire_controller.h"
#include "camp/facilities/canvas_herb_controller.h"
#include "camp/facilities/canvas_sleeping_controller.h"
#include "camp/facilities/canvas_water_controller.h"
#include "camp/inventory/canvas_inventory_controller.h"
#include "camp/items/bag_list_controller.h"
#include "camp/items/equipment_list_controller.h"
#include "camp/items/item_content_controller.h"
#include "camp/items/item_slot_controller.h"
#include "camp/loot/canvas_chest_controller.h"
#include "camp/loot/canvas_reward_controller.h"
#include "camp/skills/canvas_forget_controller.h"
#include "camp/skills/canvas_training_controller.h"
#include "camp/skills/skill_list_controller.h"
#include "camp/skills/skill_slot_controller.h"
#include "engine/scene/registry.h"

namespace cinder {

void RegisterCampComponents() {
    // FigureHelp has no include of its own name and comes in through one of the other headers.
    // CampWindow is not listed, as it serves as the base of windows that are, such as
    // CanvasBedController.
    RegisterComponents<ButtonRow, CanvasCraftController, CraftListController, CraftSlotController, CanvasBedController,
                       CanvasBonfireController, CanvasHerbController, CanvasSleepingController, CanvasWaterController,
                       CanvasInventoryController, BagListController, EquipmentListController, FigureHelp,
                       ItemContentController, ItemSlotController, CanvasChestController, CanvasRewardController,
                       CanvasForgetController, CanvasTrainingController, SkillListController, SkillSlotController>();
}

}  // namespace cinder
