#pragma once

#include "rules/floors/map_record.h"

namespace cinder {

// The monsters that wait on the cell; null when there are none.
const EnemyGroup* WaitingEnemies(const MapRecord& map, Cell cell);

// Prepares the battle and leaves for it. A victory clears the group that waits on `cell`.
void StartEncounter(const EnemyGroup& enemyIDs, Cell cell, bool isLastBattle);

}  // namespace cinder
