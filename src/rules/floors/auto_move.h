#pragma once

#include "engine/base/enum.h"
#include "rules/floors/cell.h"

namespace cinder {

class MapRecord;

CINDER_ENUM(AutoMoveAction, None, Move, TurnLeft, TurnRight, NoPath, AlreadyAtGoal);

// The path search of the automatic walk.
class AutoMove {
public:
    // The first action of a shortest way to the goal over the cells that MapRecord::GetIsPass allows, where a step and
    // a quarter turn each count one. Among equally short ways a step wins over a turn, and a left turn over a right
    // one. Waiting monsters are not avoided.
    static AutoMoveAction GetNextAction(const MapRecord& mapRecord, Cell startPos, int startDir, Cell goalPos);
};

}  // namespace cinder
