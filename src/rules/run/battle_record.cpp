#include "rules/run/battle_record.h"

#include <algorithm>

#include "rules/floors/map_record.h"
#include "rules/run/current_game.h"

namespace cinder {

void BattleRecord::Init(Enemies enemyList, std::string dungeonID, Cell dungeonLocation, bool isLastBattle) {
    _isInit = true;
    _dungeonID = std::move(dungeonID);
    _dungeonLocation = dungeonLocation;
    _enemyList = std::move(enemyList);
    _isBattleInit = false;
    _isDealed = false;
    _isLastBattle = isLastBattle;
}

void BattleRecord::Reset() {
    if (_dungeonID.empty()) return;
    // A lost battle outlives its run, so its cell may lie outside the map that is there now.
    MapRecord& map = CurrentGame::Map();
    if (map.GetIsDungeonRange(_dungeonLocation)) map.SetGridEnemyList(_dungeonLocation, std::nullopt);
}

bool BattleRecord::IsSound() const {
    return std::ssize(_enemyList) <= EnemyRecord::PLACES &&
           std::ranges::all_of(_enemyList, [](const auto& enemy) { return enemy && enemy->IsSound(); });
}

}  // namespace cinder
