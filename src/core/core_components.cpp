/*
 * Hands the component types of the core to the engine's registry in one call, grouped as managers,
 * windows and widgets.
 */
#include "core/core_components.h"

#include "core/data/data_manager.h"
#include "core/data/save_load_manager.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/average_fps_display.h"
#include "core/widgets/container_controller.h"
#include "core/widgets/desktop_only.h"
#include "core/windows/canvas_dialog_controller.h"
#include "core/windows/canvas_game_over.h"
#include "core/windows/canvas_transition_controller.h"
#include "core/windows/info_manager.h"
#include "engine/scene/registry.h"

namespace cinder {

void RegisterCoreComponents() {
    // GameManager has no include of its own above; it comes in through core/data/data_manager.h,
    // which includes core/hub/game_manager.h.
    RegisterComponents<GameManager, DataManager, SaveLoadManager, SoundManager, InputManager, InfoManager>();
    RegisterComponents<WindowAnimationController, CanvasDialogController, CanvasTransitionController, CanvasGameOver>();
    RegisterComponents<ButtonController, ContainerController, TextLocalizeController, AverageFPSDisplay, DesktopOnly>();
}

}  // namespace cinder
