/*
 * Carries the party from floor to floor. InitRecord puts down a blank map, SetMapRecord swaps in
 * another along with the ladder that led there, StartDungeon answers true on its first call after
 * InitRecord, and ResetDungeon keeps the ladder taken and marks the floor as no longer set up.
 */
#include "rules/floors/dungeon_record.h"

#include <utility>

namespace cinder {
namespace {

constexpr int FIRST_FACING = ToInt(DirectionCode::North);
constexpr int LAST_FACING = ToInt(DirectionCode::West);

}  // namespace

void DungeonRecord::InitRecord(const DungeonParams& dungeonParams) {
    _isInit = true;
    _isStart = false;
    const Cell size = dungeonParams.MapSize();
    _mapRecord = std::make_shared<cinder::MapRecord>(dungeonParams.ID(), size.x, size.y);
}

void DungeonRecord::SetMapRecord(std::shared_ptr<cinder::MapRecord> mapRecord, const LadderRecord& prevLadderRecord) {
    _mapRecord = std::move(mapRecord);
    _prevLadderRecord = prevLadderRecord;
}

bool DungeonRecord::StartDungeon() {
    return !std::exchange(_isStart, true);
}

void DungeonRecord::ResetDungeon(const LadderRecord& ladderRecord) {
    _nextLadderRecord = ladderRecord;
    _isInit = false;
}

void DungeonRecord::SetCurrentDirection(int direction) {
    // Not a modulo: whatever the overshoot, a value past one end becomes the other end.
    _currentDirection = direction < FIRST_FACING ? LAST_FACING : direction > LAST_FACING ? FIRST_FACING : direction;
}

bool DungeonRecord::IsSound() const {
    if (_currentDirection < FIRST_FACING || _currentDirection > LAST_FACING) return false;
    if (!_prevLadderRecord.IsSound() || !_nextLadderRecord.IsSound()) return false;
    // A record without a map is sound only while no floor is set up.
    if (!_mapRecord) return !_isInit;
    return _mapRecord->IsSound() && _mapRecord->GetIsDungeonRange(_currentGridPosition);
}

}  // namespace cinder
