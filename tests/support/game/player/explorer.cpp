/*
 * Works out the test player's next move on a dungeon floor. Each call finds the cheapest ways from
 * the party's cell, turns the map's cells into errands, and picks the reachable errand that costs
 * least. The answer is one step towards it, or a facing and an examination once the party stands
 * there. The route search decides which route events are worth using. Between calls the explorer
 * keeps the floor number, the used cells and whether it is leaving, and a new floor clears all of
 * that before errands are listed.
 */
#include "support/game/player/explorer.h"

#include <queue>

#include "camp/items/item_rules.h"
#include "rules/events/root_data.h"
#include "support/engine/driver.h"
#include "support/game/player/hero_state.h"
#include "support/game/player/housekeeping.h"

namespace cinder::player {
namespace {

using enum SurvivalStatus;

// Stands for "no way there". Adding a step or a turning to it still fits an int, and taking the
// minimum brings the sum back to FAR.
constexpr int FAR = 1 << 20;
constexpr DirectionCode DIRECTIONS[] = {DirectionCode::North, DirectionCode::East, DirectionCode::South,
                                        DirectionCode::West};

// Searches depth first through the route events and returns the fewest changes of route, or FAR
// when there is no chain. The limit of three changes also ends the recursion when routes lead back
// to each other. Events with a negative ChangeSelect do not count as turnings.
int Turnings(RootEventCode from, RootEventCode goal, int limit = 3) {
    if (from == goal) return 0;
    int fewest = FAR;
    for (const RootParams* event : RootData::Instance().EventRootList()) {
        if (limit == 0 || event->RootEventCode() != from || event->ChangeSelect() < 0) continue;
        fewest = std::min(fewest, 1 + Turnings(event->ChangeRoot(), goal, limit - 1));
    }
    return fewest;
}

bool CanStandOn(const GridRecord& grid) {
    const GridCode code = grid.GridCode();
    return !IsWall(code) && code != GridCode::BonFire && (!grid.EventElement() || grid.EventElement()->IsPassing());
}

// The cheapest ways from the party's cell. A fight counts as a detour, and as a long one for a wounded hero.
class Ways {
public:
    struct Way {
        int cost = FAR;
        DirectionCode firstStep = DirectionCode::None;
    };

    Ways() {
        const MapRecord& map = CurrentGame::Map();
        const Cell start = CurrentGame::Dungeon().GetCurrentGrid();
        const int fightCost = Life() < 60 ? 60 : 2;
        To(start).cost = 0;
        // Steps differ in cost, so the first arrival at a cell need not be the cheapest. A cell
        // goes back into the queue whenever a cheaper way to it turns up, which corrects the cells
        // beyond it as well.
        for (std::queue<Cell> open({start}); !open.empty(); open.pop()) {
            const Way here = To(open.front());
            for (const DirectionCode direction : DIRECTIONS) {
                Cell next = open.front() + StepTowards(direction);
                // A door is not a place to stop: the way goes on to the cell behind it, and both
                // together cost one step. The direction stays the same, so a first step through a
                // door is still right.
                if (map.GetGridCode(next) == GridCode::Door) next = next + StepTowards(direction);
                const GridRecord* grid = map.GetGridRecord(next);
                if (!grid || !CanStandOn(*grid)) continue;
                const int cost = here.cost + (grid->EnemyList && !grid->EnemyList->empty() ? fightCost : 1);
                if (cost >= To(next).cost) continue;
                // Only the start has cost 0, because each step adds at least 1. Cells next to it
                // take the direction itself, and those further on inherit it, so the first move is
                // known without tracing the path back.
                To(next) = {cost, here.cost == 0 ? direction : here.firstStep};
                open.push(next);
            }
        }
    }

    Way& To(Cell cell) { return _ways.at(cell.x).at(cell.y); }

private:
    std::array<std::array<Way, MapRecord::MAX_SIZE>, MapRecord::MAX_SIZE> _ways;
};

// How many steps a ladder's promises are worth going out of the way for.
int Attraction(const LadderRecord& ladder) {
    // A low meter raises the urge: at 40 it is 60 / 4 = 15. With temperature at 40 and fatigue at
    // 80, a bonfire is worth 8 + 15 + 5 = 28 steps.
    const auto urge = [](SurvivalStatus need) { return static_cast<int>(100 - Meter(need)) / 4; };
    return ladder.Bonfire * (8 + urge(Temperature) + urge(Fatigue)) + ladder.WaterPlace * (5 + urge(Thirst)) +
           ladder.Bed * urge(Fatigue) + ladder.Forge * (8 + urge(Temperature)) +
           8 * (ladder.Workbench + ladder.Anvil + ladder.Dummy + ladder.Chest + ladder.Node);
}

bool IsSpent() {
    return std::min({Meter(Hunger), Meter(Thirst), Meter(Fatigue), Meter(Temperature)}) < 25;
}

}  // namespace

bool CanReach(RootEventCode from, RootEventCode goal) {
    return Turnings(from, goal) < FAR;
}

// Strictly fewer turnings are needed, so a route that is merely as near is refused, and so is one
// from which the goal is out of reach.
bool LeadsTowards(RootEventCode route, RootEventCode goal) {
    return Turnings(route, goal) < Turnings(CurrentGame::Team().RootEventCode(), goal);
}

bool WantsSleep(bool isLeaving) {
    return Meter(Fatigue) < (isLeaving ? 70 : 35) || Life() < (isLeaving ? 65 : 40);
}

bool WantsWarmth(bool isLeaving) {
    return Meter(Temperature) < (isLeaving ? 70 : 35);
}

// Somewhere to stand, and what to do there.
struct Explorer::Errand {
    enum class Kind { Look, Use, Exit };

    Kind kind;
    Cell subject;
    Cell standOn;
    // None means that any facing will do.
    DirectionCode facing = DirectionCode::None;
    int attraction = 0;
};

// The cell must have a grid record, as the pointer is not checked. Visits are counted by cell:
// most finds are worth one, while places of use may be tried again until the sixth visit is on
// record.
bool Explorer::IsWorthAVisit(Cell cell, RootEventCode goal) const {
    const GridRecord& grid = *CurrentGame::Map().GetGridRecord(cell);
    const size_t visits = _visits.count({cell.x, cell.y});
    if (visits > 5) return false;
    if (grid.EventElement()) return visits == 0 && grid.EventElement()->EventBoot() != EventBoot::None;

    const auto crafts = [](FacilityCode facility) { return !ChooseToCraft(facility).empty(); };
    const bool wantsFire = WantsWarmth(_isLeaving) || WantsSleep(_isLeaving);
    switch (grid.GridCode()) {
        case GridCode::Junk:
        case GridCode::Grass:
        case GridCode::Ore:
        case GridCode::Chest: return grid.IsActive && visits == 0;
        case GridCode::BonFire:
            // A burning fire serves rest or crafting. A dead one is worth the walk only for rest,
            // and only with flint in the bag.
            return grid.IsActive ? wantsFire || crafts(FacilityCode::Bonfire) : wantsFire && Carried(FLINT) > 0;
        case GridCode::Forge: return WantsWarmth(_isLeaving) || crafts(FacilityCode::Forge);
        case GridCode::WorkBench: return crafts(FacilityCode::WorkBench);
        case GridCode::Anvil: return crafts(FacilityCode::Anvil);
        case GridCode::Dummy: return !ChooseToLearn().empty();
        case GridCode::Bed: return grid.IsActive && (WantsSleep(_isLeaving) || (_isLeaving && ChooseToForget() != 0));
        case GridCode::Water:
            return grid.IsActive &&
                   (Meter(Thirst) < (_isLeaving ? 80 : 45) || (_isLeaving && Carried(EMPTY_BOTTLE) > 0));
        case GridCode::RootEvent: {
            const RootParams& event = *RootData::Instance().GetRootIDParams(grid.RootEventID());
            return grid.IsActive && event.ChangeSelect() >= 0 && LeadsTowards(event.ChangeRoot(), goal);
        }
        default: return false;
    }
}

// The order of the checks matters: a cell that is not yet mapped is something to look at whatever
// it holds, except for a route event, which is judged at once. Ladders and locked doors are ways
// out and skip the question of worth.
std::optional<Explorer::Errand> Explorer::ErrandAt(const GridRecord& grid, RootEventCode goal) const {
    using enum Errand::Kind;
    const Cell cell = grid.Position();
    const GridCode code = grid.GridCode();
    if (IsWall(code)) return std::nullopt;
    // It keeps looking for a turning that it needs, as a player after that ending would.
    if (!grid.IsMapping() && code != GridCode::RootEvent) return Errand{Look, cell, cell};
    if (code == GridCode::Ladder) {
        const auto& ladders = CurrentGame::Map().NextLadderRecords();
        return Errand{Exit, cell, cell, DirectionCode::None,
                      grid.LadderNo < 0 ? 0 : Attraction(ladders.at(grid.LadderNo))};
    }
    if (grid.EventID() == "LockDoor") return Errand{Exit, cell, cell};
    if (!IsWorthAVisit(cell, goal)) return std::nullopt;
    return Errand{Use, cell, cell, grid.EventElement() ? DirectionCode::None : grid.DirectionCode};
}

std::vector<Explorer::Errand> Explorer::Errands(RootEventCode goal) const {
    const MapRecord& map = CurrentGame::Map();
    std::vector<Errand> errands;
    for (int i = 0; i < map.width() * map.height(); ++i) {
        const GridRecord& grid = *map.GetGridRecord({i % map.width(), i / map.width()});
        const std::optional<Errand> errand = ErrandAt(grid, goal);
        if (!errand) continue;
        // What can't be stood on, such as a bonfire, is used from beside it, so it yields an
        // errand for each neighbouring cell within the map. Neighbours that can't be reached keep
        // the cost FAR and drop out later.
        if (CanStandOn(grid)) {
            errands.push_back(*errand);
            continue;
        }
        for (const DirectionCode facing : DIRECTIONS) {
            // Stepping back against the facing gives the cell from which that facing looks at the
            // subject.
            const Cell before = errand->subject - StepTowards(facing);
            if (map.GetIsDungeonRange(before)) errands.push_back({errand->kind, errand->subject, before, facing});
        }
    }
    return errands;
}

Explorer::Move Explorer::Next(RootEventCode goal) {
    using enum Errand::Kind;
    // The floor number is stored after the reset, since resetting puts it back to -1 along with
    // the rest.
    if (_floor != CurrentGame::Team().Floor()) Reset();
    _floor = CurrentGame::Team().Floor();

    Ways ways;
    const std::vector<Errand> errands = Errands(goal);
    const auto nearest = [&](std::initializer_list<Errand::Kind> kinds) {
        const Errand* best = nullptr;
        // Attraction is taken off the distance: a ladder 12 steps away with attraction 10 costs 2
        // and beats a plain one 3 steps away. On a tie the errand listed first wins.
        const auto cost = [&](const Errand& errand) { return ways.To(errand.standOn).cost - errand.attraction; };
        for (const Errand& errand : errands) {
            if (!std::ranges::count(kinds, errand.kind) || ways.To(errand.standOn).cost == FAR) continue;
            if (!best || cost(errand) < cost(*best)) best = &errand;
        }
        return best;
    };

    // Leaving needs a way out that can be reached. The call then starts over because the errands
    // were listed with the stricter thresholds for staying; with the flag set it can't recurse
    // again.
    if (!_isLeaving && nearest({Exit}) &&
        (IsSpent() || !nearest({Look, Use}) || CurrentGame::Map().DungeonParams().Boss())) {
        _isLeaving = true;
        return Next(goal);
    }
    // On the way out unexplored cells no longer count, but useful places still come before the
    // exit.
    const Errand* errand = _isLeaving ? nearest({Use}) : nearest({Look, Use});
    if (!errand) errand = nearest({Exit});
    if (!errand) throw DriverError(fmt::format("floor {} has no way on", _floor));
    return Approach(*errand, ways.To(errand->standOn).firstStep);
}

Explorer::Move Explorer::Approach(const Errand& errand, DirectionCode firstStep) {
    // A first step exists unless the party is already on the spot, and only then do facing and
    // examining matter.
    if (firstStep != DirectionCode::None) return {firstStep};
    const bool isFacing =
        errand.facing == DirectionCode::None || ToInt(errand.facing) == CurrentGame::Dungeon().CurrentDirection();
    // A visit counts only when the facing is right, so the turns made beforehand don't use up the
    // cell's allowance.
    if (isFacing) _visits.emplace(errand.subject.x, errand.subject.y);
    // A bonfire is walked up to.
    return {errand.facing, CurrentGame::Map().GetGridCode(errand.subject) != GridCode::BonFire};
}

}  // namespace cinder::player
