/*
 * Searches breadth first over pairs of cell and facing, since a turn costs as much as a step. The
 * queue grows in order of distance, so the first state taken from it on the goal ends a shortest
 * way, and it already carries the action to begin with.
 */
#include "rules/floors/auto_move.h"

#include <utility>

#include "rules/floors/map_record.h"

namespace cinder {
namespace {

constexpr int FACINGS = 4;

// Only the first action of a way is ever asked for, so a state carries nothing more of its past.
struct SearchState {
    Cell cell;
    int facing;
    AutoMoveAction firstAction;
};

}  // namespace

AutoMoveAction AutoMove::GetNextAction(const MapRecord& mapRecord, Cell startPos, int startDir, Cell goalPos) {
    if (startPos == goalPos) return AutoMoveAction::AlreadyAtGoal;
    if (!mapRecord.GetIsDungeonRange(startPos)) return AutoMoveAction::NoPath;

    const int width = mapRecord.width();
    std::vector<char> isQueued(width * mapRecord.height() * FACINGS);
    std::vector<SearchState> queue;
    queue.reserve(isQueued.size());
    const auto enqueue = [&](const SearchState& state) {
        // One flag for each facing of each cell: at width 10, cell (3, 2) with facing 1 has flag
        // (2 * 10 + 3) * 4 + 1 = 93. So startDir must be 0 to 3.
        char& wasQueued = isQueued[(state.cell.y * width + state.cell.x) * FACINGS + state.facing];
        if (!std::exchange(wasQueued, true)) queue.push_back(state);
    };

    enqueue({startPos, startDir, AutoMoveAction::None});
    for (size_t next = 0; next < queue.size(); ++next) {
        const auto [cell, facing, firstAction] = queue[next];
        if (cell == goalPos) return firstAction;

        const auto firstOr = [first = firstAction](AutoMoveAction action) {
            return first == AutoMoveAction::None ? action : first;
        };
        const Cell ahead = cell + StepTowards(DirectionCode{facing});
        if (mapRecord.GetIsPass(ahead)) {
            enqueue({ahead, facing, firstOr(AutoMoveAction::Move)});
        }
        // Step, left, right: the order of the calls settles ties. Adding 3 instead of subtracting
        // 1 keeps the remainder from going negative, so 0 becomes 3.
        enqueue({cell, (facing + FACINGS - 1) % FACINGS, firstOr(AutoMoveAction::TurnLeft)});
        enqueue({cell, (facing + 1) % FACINGS, firstOr(AutoMoveAction::TurnRight)});
    }
    return AutoMoveAction::NoPath;
}

}  // namespace cinder
