#pragma once

#include "rules/floors/map_record.h"

namespace cinder {

// The current floor, and where on it the party stands.
class DungeonRecord {
public:
    // Begins a floor with a blank map of the row's size, for the generator's to replace.
    void InitRecord(const DungeonParams& dungeonParams);
    void SetMapRecord(std::shared_ptr<cinder::MapRecord> mapRecord, const LadderRecord& prevLadderRecord);
    // True once for each floor: at the first call after it was built.
    bool StartDungeon();
    // The party takes this ladder, so the next start builds a new floor.
    void ResetDungeon(const LadderRecord& ladderRecord);

    bool IsInit() const { return _isInit; }
    bool IsStart() const { return _isStart; }
    // Null until a run's first floor is built.
    const std::shared_ptr<cinder::MapRecord>& MapRecord() const { return _mapRecord; }
    // Where there was no ladder, these promise nothing.
    const LadderRecord& PrevLadderRecord() const { return _prevLadderRecord; }
    const LadderRecord& NextLadderRecord() const { return _nextLadderRecord; }

    Cell GetCurrentGrid() const { return _currentGridPosition; }
    void SetCurrentGrid(Cell cell) { _currentGridPosition = cell; }
    // The value of a DirectionCode. One turn beyond either end wraps round.
    int CurrentDirection() const { return _currentDirection; }
    void SetCurrentDirection(int direction);

    bool IsSound() const;

    CINDER_FIELDS(_isInit, _mapRecord, _prevLadderRecord, _nextLadderRecord, _currentGridPosition, _currentDirection,
                  _isStart);

private:
    bool _isInit = false;
    std::shared_ptr<cinder::MapRecord> _mapRecord;
    LadderRecord _prevLadderRecord;
    LadderRecord _nextLadderRecord;
    Cell _currentGridPosition;
    int _currentDirection = 0;
    bool _isStart = false;
};

}  // namespace cinder
