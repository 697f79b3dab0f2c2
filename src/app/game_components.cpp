/*
 * Runs the layers' registrations in turn; main calls it before creating the engine and loading the
 * first scene, so templates find their component types already known.
 */
#include "app/game_components.h"

#include "account/account_components.h"
#include "battle/battle_components.h"
#include "camp/camp_components.h"
#include "core/core_components.h"
#include "dungeon/dungeon_components.h"
#include "menus/menus_components.h"
#include "views/views_components.h"

namespace cinder {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterViewsComponents();
    RegisterCampComponents();
    RegisterDungeonComponents();
    RegisterBattleComponents();
    RegisterAccountComponents();
    RegisterMenusComponents();
}

}  // namespace cinder
