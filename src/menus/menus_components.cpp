/*
 * Registers the components of the menu scenes with one call and those of the menu windows with
 * another; a component that is in neither list is not registered here.
 */
#include "menus/menus_components.h"

#include "engine/scene/registry.h"
#include "menus/powerup/powerup_director.h"
#include "menus/prompts/canvas_privacy_policy_controller.h"
#include "menus/prompts/canvas_review_controller.h"
#include "menus/run_end/ending_director.h"
#include "menus/run_end/result_director.h"
#include "menus/settings/canvas_config_controller.h"
#include "menus/title/canvas_start_controller.h"
#include "menus/title/title_director.h"

namespace cinder {

void RegisterMenusComponents() {
    RegisterComponents<TitleDirector, CanvasStartController, PowerupDirector, ResultDirector, EndingDirector>();
    RegisterComponents<CanvasConfigController, CanvasPrivacyPolicyController, CanvasReviewController>();
}

}  // namespace cinder
