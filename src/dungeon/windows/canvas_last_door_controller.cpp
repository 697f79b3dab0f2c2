/*
 * Asks whether to open the door and, on yes, plays its opening and starts the boss encounter.
 * TouchYes sets off the sound and the animation at once, while StartLastBattle waits for them in a
 * routine and only then asks LastEnemies whom to fight.
 */
#include "dungeon/windows/canvas_last_door_controller.h"

#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "dungeon/party/encounter.h"
#include "engine/scene/animator.h"
#include "rules/floors/dungeon_data.h"
#include "rules/run/team_record.h"

namespace cinder {
namespace {

constexpr float DOOR_OPENING_TIME = 2;

// At the very bottom waits the dragon that the run has drawn.
std::vector<std::string> LastEnemies() {
    const TeamRecord& team = GameManager::TeamRecord();
    const DungeonParams& floor = *DungeonData::Instance().GetDungeonParams(team.Floor(), team.RootEventCode());
    // Other floors name their own bosses. On "Dungeon20" the run's RootMode decides instead: mode
    // 1 gives "Dragon02", and a mode outside 0 to 2 gives an empty list.
    if (floor.ID() != "Dungeon20") return floor.DungeonEnemy().BossIDs();
    switch (team.RootMode()) {
        case 0: return {"Dragon01"};
        case 1: return {"Dragon02"};
        case 2: return {"Dragon03"};
        default: return {};
    }
}

}  // namespace

void CanvasLastDoorController::StartCanvas() {
    SoundManager::Instance().PlayTouchSE();
    _yesButton->OnClickCallback = Bind(this, &CanvasLastDoorController::TouchYes);
    _noButton->OnClickCallback = Bind(this, &CanvasLastDoorController::TouchNo);
}

// The window hides but stays modal, so nothing else takes input while the door opens.
void CanvasLastDoorController::TouchYes() {
    Animator* door = _object ? _object->GetComponent<Animator>() : nullptr;
    // Without an animated door nothing has been changed yet: the music plays on and the window
    // stays open.
    if (!door) return;
    SoundManager::Instance().StopBGM();
    SoundManager::Instance().PlaySE("SecretDoorOpen");
    door->SetBool("Open", true);
    _windowAnimationController->Hide({});
    StartRoutine(StartLastBattle());
}

Routine CanvasLastDoorController::StartLastBattle() {
    co_await Seconds{DOOR_OPENING_TIME};
    StartEncounter(LastEnemies(), {0, 0}, true);
}

}  // namespace cinder
