/*
 * Hands the component types of the views to the scene registry as template arguments. Nothing here
 * runs by itself, so the types are registered only once RegisterViewsComponents is called.
 */
#include "views/views_components.h"

#include "engine/scene/registry.h"
#include "views/cards/card_child_controller.h"
#include "views/cards/card_controller.h"
#include "views/cards/icon_next_skill_controller.h"
#include "views/cards/sub_info_controller.h"
#include "views/effects/effect_controller.h"
#include "views/enemy/enemy_controller.h"
#include "views/popups/canvas_popup_controller.h"
#include "views/popups/popup_controller.h"
#include "views/status/canvas_condition_info_controller.h"
#include "views/status/hero_damage_controller.h"
#include "views/status/icon_condition_controller.h"
#include "views/status/team_status_controller.h"
#include "views/status/unit_status_controller.h"
#include "views/tutorial/canvas_tutorial_controller.h"
#include "views/tutorial/tutorial_pointer.h"
#include "views/widgets/fill_controller.h"
#include "views/widgets/icon_controller.h"
#include "views/widgets/press_handler.h"
#include "views/widgets/text_epilogue_controller.h"
#include "views/widgets/text_num_controller.h"

namespace cinder {

void RegisterViewsComponents() {
    // The list is resolved when the program is built, so a component added to it needs its header
    // among the includes above, and an undeclared name stops the build rather than a run.
    RegisterComponents<CardChildController, CardController, IconNextSkillController, SubInfoController,
                       EffectController, EnemyController, CanvasPopupController, PopupController,
                       CanvasConditionInfoController, HeroDamageController, IconConditionController,
                       TeamStatusController, UnitStatusController, FillController, IconController, PressHandler,
                       TextEpilogueController, TextNumController>();
    // The two tutorial types go in a call of their own; together the two calls name each type
    // once.
    RegisterComponents<CanvasTutorialController, TutorialPointer>();
}

}  // namespace cinder
