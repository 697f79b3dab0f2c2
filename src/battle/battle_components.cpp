/*
 * Registers the battle layer's component types in one call; a new one has to join this list before
 * templates can name it.
 */
#include "battle/battle_components.h"

#include "battle/battle_director.h"
#include "battle/skills/skill_manager.h"
#include "battle/stage/canvas_battle_deck_controller.h"
#include "engine/scene/registry.h"

namespace cinder {

void RegisterBattleComponents() {
    RegisterComponents<BattleDirector, BattleArena, SkillManager, HandCardsController, SwipePanel, SkillPointController,
                       CanvasBattleDeckController>();
}

}  // namespace cinder
