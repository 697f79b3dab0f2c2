/*
 * Finds the enemies on a cell and starts the battle against them.
 */
#include "dungeon/party/encounter.h"

#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "rules/run/play_record.h"

namespace cinder {

const EnemyGroup* WaitingEnemies(const MapRecord& map, Cell cell) {
    const std::optional<EnemyGroup>& group = map.GetGridEnemyList(cell);
    // An empty group counts as none. The pointer is borrowed from the map, so it must not be used
    // after the cell's group changes.
    return group && !group->empty() ? &*group : nullptr;
}

void StartEncounter(const EnemyGroup& enemyIDs, Cell cell, bool isLastBattle) {
    GameManager& hub = GameManager::Instance();
    // The battle record has to be filled before the battle scene is loaded.
    GameManager::PlayRecord().InitBattleRecord(enemyIDs, GameManager::MapRecord().DungeonID(), cell, isLastBattle);
    SoundManager::Instance().PlaySE(SECode::Encount);
    hub.LoadSceneEncount(SceneName::Battle);
}

}  // namespace cinder
