/*
 * Creates a new dialog for each call and fills it before opening, so its form is settled before it
 * shows.
 */
#include "core/windows/info_manager.h"

#include "core/windows/canvas_dialog_controller.h"

namespace cinder {

void InfoManager::ShowDialog(const std::string& text, Action yesAction, Action noAction) {
    auto& dialog = Instantiate<CanvasDialogController>(_canvasDialogPrefab);
    dialog.Init(text, std::move(yesAction), std::move(noAction));
    dialog.Open();
}

}  // namespace cinder
