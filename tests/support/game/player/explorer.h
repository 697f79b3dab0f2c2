#pragma once

#include <set>

#include "rules/events/root_event_code.h"
#include "rules/floors/grid_record.h"

namespace cinder::player {

// Whether the route events lead from the one route to the other in fewer turnings than from the run's present route.
bool LeadsTowards(RootEventCode route, RootEventCode goal);
bool CanReach(RootEventCode from, RootEventCode goal);

// When to use a place of rest. Before leaving a floor it is less choosy.
bool WantsSleep(bool isLeaving);
bool WantsWarmth(bool isLeaving);

// Where the test player goes on a floor. It heads for what its map shows, or for the nearest opening that it has not
// looked into, and goes down when the floor is spent or the hero is.
class Explorer {
public:
    struct Move {
        // Examining needs this facing too, unless it is None.
        DirectionCode facing = DirectionCode::None;
        bool examines = false;
    };

    // `goal` is the route whose ending it is after.
    Move Next(RootEventCode goal);
    bool IsLeaving() const { return _isLeaving; }
    // Forgets what it has done on this floor.
    void Reset() { *this = {}; }

private:
    struct Errand;

    bool IsWorthAVisit(Cell cell, RootEventCode goal) const;
    std::optional<Errand> ErrandAt(const GridRecord& grid, RootEventCode goal) const;
    std::vector<Errand> Errands(RootEventCode goal) const;
    Move Approach(const Errand& errand, DirectionCode firstStep);

    int _floor = -1;
    bool _isLeaving = false;
    // How often it has used each cell. The bound keeps a refusal from becoming a loop.
    std::multiset<std::pair<int, int>> _visits;
};

}  // namespace cinder::player
