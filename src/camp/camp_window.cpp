/*
 * Gives the camp's windows their shared ways of closing and their access to the party's cell.
 */
#include "camp/camp_window.h"

#include "core/hub/game_manager.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "rules/floors/dungeon_record.h"

namespace cinder {

void CampWindow::TouchClose() {
    SoundManager::Instance().PlayCancelSE();
    Close();
}

bool CampWindow::TakesKeys() const {
    return !IsLeaving() && GameManager::Instance().IsTopModal(GetObject());
}

void CampWindow::CloseOnB() {
    // TouchClose is virtual, so a window with its own way of leaving, such as the bonfire, also
    // takes it on B.
    if (InputManager::Instance().IsButtonDownB && TakesKeys()) TouchClose();
}

void CampWindow::CloseHoldingParty(Action onClosed) {
    Close(std::move(onClosed));
    GameManager::Instance().SetModal(GetObject());
}

Cell CampWindow::PartyCell() {
    return GameManager::DungeonRecord().GetCurrentGrid();
}

void CampWindow::UseUpPartyCell() {
    GameManager::MapRecord().SetGridActive(PartyCell(), false);
}

}  // namespace cinder
