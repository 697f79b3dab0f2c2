/*
 * Plays a door's sounds and switches its animation, keeping the caller's action until the opening
 * has finished.
 */
#include "dungeon/objects/door_controller.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/animator.h"

namespace cinder {

void DoorController::OpenDoor(Action action) {
    // Stored before the animation starts, because OnOpened takes it from here; a second call
    // before then replaces it.
    _openedAction = std::move(action);
    SoundManager::Instance().PlaySE("DoorOpen");
    GetComponent<Animator>()->SetBool("Open", true);
}

void DoorController::CloseDoor() {
    SoundManager::Instance().PlaySE("DoorClose");
    GetComponent<Animator>()->SetBool("Open", false);
}

}  // namespace cinder
