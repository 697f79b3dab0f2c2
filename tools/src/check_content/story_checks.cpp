/*
 * Checks floors, the routes through them, and events. RouteSearch walks from floor 0 as a run
 * would, follows the route changes that root events offer, and notes which routes reach a boss
 * floor and which events are met. CheckRoutes starts that walk for both opening routes and
 * afterwards reports the endings and events that it did not reach. Events are checked stage by
 * stage for the templates, texts, items and rewards they name.
 */
#include "checks.h"
#include "rules/events/event_data.h"
#include "rules/events/root_data.h"
#include "rules/floors/dungeon_data.h"
#include "rules/sheets/prefab_data.h"
#include "rules/units/enemy_data.h"

namespace cinder {
namespace {

void CheckLastBattle(Findings& findings, const std::string& place, const DungeonParams& floor) {
    const std::vector<std::string> dragons{"Dragon01", "Dragon02", "Dragon03"};
    // Dungeon20 is checked against the fixed list above, and its own BossIDs are not read. Other
    // boss floors use theirs.
    const std::vector<std::string>& ids = floor.ID() == "Dungeon20" ? dragons : floor.DungeonEnemy().BossIDs();
    if (ids.empty()) findings.Add(place, "nothing waits behind its last door");
    // Addresses are compared to find the first place in the list, so the same ID further down is
    // not mistaken for it. Only that first monster has to be a boss.
    for (const std::string& id : ids) {
        const EnemyParams* monster = EnemyData::Instance().GetEnemyParams(id);
        if (!monster) findings.Add(place, "there is no monster '{}'", id);
        // The battle begins when the first monster has made its entrance.
        if (monster && &id == &ids.front() && !monster->IsBoss()) findings.Add(place, "a boss must come first");
    }
    // Events are looked up by floor number and not by the row's ID.
    const auto events = EventData::Instance().GetEventParamsInDungeon(floor.Floor());
    if (std::ranges::find(events, "LockDoor", &EventParams::ID) == events.end()) {
        findings.Add(place, "its floor has no LockDoor event");
    }
    // A run remembers one cell for the last door, which a second boss floor would reuse.
    if (floor.Exit() > 0) findings.Add(place, "a boss floor cannot have exits");
}

void CheckFloor(Findings& findings, const DungeonParams& floor) {
    const std::string place = InSheet("Dungeon", floor.ID());
    findings.NeedText(place, floor.ID());
    // The wall number is an index into WallPrefabs: with 4 sets, 0 to 3 are valid.
    if (floor.Wall() < 0 || floor.Wall() >= std::ssize(PrefabData::Instance().WallPrefabs)) {
        findings.Add(place, "there is no wall set {}", floor.Wall());
    }
    const auto& monsters = EnemyData::Instance().EnemyList();
    // Searches EnemyList itself, because GetEnemyParams also serves to look up bosses, which do
    // not belong among a floor's ordinary monsters.
    for (const std::string& id : floor.DungeonEnemy().EnemyIDs()) {
        if (std::ranges::find(monsters, id, &EnemyParams::UnitCode) == monsters.end()) {
            findings.Add(place, "there is no ordinary monster '{}'", id);
        }
    }
    if (floor.Boss()) CheckLastBattle(findings, place, floor);
}

// Follows every choice that a run can make.
class RouteSearch {
public:
    // Keeps a reference, so the Findings must outlive the search.
    explicit RouteSearch(Findings& findings) : _findings(findings) {}

    // Enter and Leave call each other and so go down one route to its end before trying the next
    // choice.
    void Enter(int number, RootEventCode route) {
        // Each pair of floor and route is entered once. Routes that meet again are not walked
        // twice, and the recursion comes to an end.
        if (!_entered.emplace(number, route).second) return;
        const DungeonParams* floor = RowOf(number, route);
        if (!floor) return;
        // The way on without a change of route comes first, since an event's offer may be turned
        // down.
        Leave(*floor, route);
        for (const RootParams* event : RootData::Instance().GetRootParamsList(floor->ID(), route, 0)) {
            _metEvents.insert(event);
            // An event with -1 changes no route, but it has been met and must be noted before this
            // line.
            if (event->ChangeSelect() == -1) continue;
            // The floor stays as it was built, but a resumed game looks it up under the new route.
            const DungeonParams* changed = RowOf(number, event->ChangeRoot());
            // A missing row was already reported by RowOf. If only one of the two rows is a boss
            // floor, the run would end here under one route and go on under the other.
            if (changed && changed->Boss() != floor->Boss()) {
                _findings.Add(InSheet("Root", event->ID()), "only one of its two routes ends on this floor");
            }
            // Passes the floor that was entered, not the changed row, as its exits are the ones in
            // use. An event on floor 3 that turns route A into B leads to floor 4 under B.
            Leave(*floor, event->ChangeRoot());
        }
    }

    bool Ends(RootEventCode route) const { return _endings.contains(route); }
    bool Meets(const RootParams& event) const { return _metEvents.contains(&event); }

private:
    // Reports a missing row itself, so callers only have to test for null.
    const DungeonParams* RowOf(int number, RootEventCode route) {
        const DungeonParams* floor = DungeonData::Instance().GetDungeonParams(number, route);
        if (!floor) _findings.Add("sheets/Dungeon.csv", "route {} reaches floor {}, which has no row", route, number);
        return floor;
    }

    // A boss floor ends the route. Otherwise an exit or a fixed map leads on to the next number,
    // from floor 5 to floor 6, and a floor with neither is a dead end.
    void Leave(const DungeonParams& floor, RootEventCode route) {
        if (floor.Boss()) {
            _endings.insert(route);
        } else if (floor.Exit() > 0 || !floor.MapStatus().MapFix().empty()) {
            Enter(floor.Floor() + 1, route);
        } else {
            _findings.Add(InSheet("Dungeon", floor.ID()), "it has neither an exit nor a last door");
        }
    }

    Findings& _findings;
    std::set<std::pair<int, RootEventCode>> _entered;
    std::set<RootEventCode> _endings;
    // Holds addresses, so Meets recognises an event only if it is the same object that
    // GetRootParamsList handed out, not an equal copy.
    std::set<const RootParams*> _metEvents;
};

void CheckRoutes(Findings& findings) {
    RouteSearch search(findings);
    // Both walks share one search, so what either of them reaches counts. They have to be done
    // before Ends and Meets are asked.
    search.Enter(0, RootEventCode::A);
    search.Enter(0, RootEventCode::C);  // the start bag's second answer
    for (const RootEventCode route : MembersOf<RootEventCode>()) {
        // None is a member of the enum but has no ending to reach.
        if (route == RootEventCode::None) continue;
        if (!search.Ends(route)) findings.Add("sheets/Root.csv", "no choices lead to ending {}", route);
        // The keys are built from the route's name: A asks for TitleA and EpilogueA1.
        findings.NeedText("sheets/Localize.csv", fmt::format("Title{}", route));
        findings.NeedText("sheets/Localize.csv", fmt::format("Epilogue{}1", route));
    }
    for (const RootParams* event : RootData::Instance().EventRootList()) {
        findings.NeedAsset(InTable("routes", event->ID()), event->EventPrefab());
        if (!search.Meets(*event)) findings.Add(InSheet("Root", event->ID()), "no run comes to it");
    }
}

void CheckStage(Findings& findings, const std::string& place, const EventParams& event, const EventElement& stage) {
    std::vector<std::string> switches;
    if (!stage.Parameter().empty()) switches.push_back(stage.Parameter());
    // LockDoor and stages of type Door need an "Open" switch even when the stage names no
    // parameter.
    if (event.ID() == "LockDoor" || stage.EventType() == EventType::Door) switches.push_back("Open");
    // A stage with neither prefab nor switch passes. One with a switch but no prefab is reported,
    // because NeedAnimation first asks for the template.
    if (stage.EventPrefab() || !switches.empty()) findings.NeedAnimation(place, stage.EventPrefab(), switches);
    if (stage.EventCanvas()) findings.NeedAsset(place, stage.EventCanvas());
    if (!stage.EventItem().empty()) findings.NeedItem(place, stage.EventItem());

    const EventContent& content = stage.EventContent();
    for (const EventTextLine& line : content.EventTexts) {
        findings.NeedText(place, line.TextID());
        // Sound is optional for a line, its text is not.
        if (line.audioClip) findings.NeedAsset(place, line.audioClip);
    }
    // The flag to update is itself the ID of an event.
    if (!content.UpdateFlagID.empty() && !EventData::Instance().GetEventParams(content.UpdateFlagID)) {
        findings.Add(place, "there is no event '{}'", content.UpdateFlagID);
    }
    // EventRewardNo is matched against the RewardNo of the sets and is not a position in the list.
    // A negative number asks for no reward.
    const auto& rewards = event.EventRewardIDs();
    if (content.EventRewardNo >= 0 &&
        std::ranges::find(rewards, content.EventRewardNo, &EventRewardID::RewardNo) == rewards.end()) {
        findings.Add(place, "there is no reward set {}", content.EventRewardNo);
    }
}

void CheckEvent(Findings& findings, const EventParams& event) {
    const std::string place = InTable("events", event.ID());
    for (const EventElement& stage : event.EventElements()) CheckStage(findings, place, event, stage);
    for (const EventRewardID& reward : event.EventRewardIDs()) {
        for (const std::string& id : reward.RewardItemIDs()) {
            // POWERUP may stand in a reward list in place of an item ID, so it is not looked up.
            if (id != EventRewardID::POWERUP) findings.NeedItem(place, id);
        }
    }
}

}  // namespace

void CheckFloors(Findings& findings) {
    for (const DungeonParams* floor : DungeonData::Instance().DungeonList()) CheckFloor(findings, *floor);
    // Routes are walked once, after the single rows, since they depend on all floors together.
    CheckRoutes(findings);
}

void CheckEvents(Findings& findings) {
    for (const EventParams* event : EventData::Instance().EventList()) CheckEvent(findings, *event);
    // These events must exist even if no other event refers to them.
    for (const std::string_view id : {"StartBag", "Nothing", "NoBed", "NoWater"}) {
        if (!EventData::Instance().GetEventParams(id)) findings.Add("tables/events.yaml", "there is no event '{}'", id);
    }
}

}  // namespace cinder
