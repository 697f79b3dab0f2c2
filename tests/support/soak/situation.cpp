/*
 * Brings a freshly booted game into one of the situations, with belongings, floor and position
 * drawn from a TrialDice. BootInto writes the draws into the records held by GameManager first and
 * loads a scene afterwards, so that the scene starts from them. Facing is reached through
 * VisitSomething, which can also be called by itself on a dungeon that is already running. The
 * draws are made in a fixed order, so adding or moving one changes what a given seed leads to.
 */
#include "support/soak/situation.h"

#include <map>

#include "rules/floors/dungeon_data.h"
#include "rules/floors/walkable_area.h"
#include "rules/items/item_data.h"
#include "rules/run/play_record.h"
#include "rules/skills/skill_data.h"
#include "support/game/arrange.h"

namespace cinder {
namespace {

// An exclusive bound: Below(40) gives 0 to 39 items, and a second draw gives 0 to 39 cards.
constexpr int MAX_GIFTS = 40;
constexpr int GAMES_TO_ASK_FOR_REVIEW = 3;
constexpr int MAX_SOULS = 3000;

// The wait asks for some director and a finished change, not for the scene requested. The game may
// therefore have gone elsewhere, and a caller that depends on the scene has to check IsIn, as
// BootInto does for the dungeon.
void Enter(Game& game, SceneName scene) {
    GameManager& hub = GameManager::Instance();
    hub.LoadSceneFadeOut(scene);
    game.WaitUntil([&] { return hub.Director && !hub.IsChangingScene(); }, Game::WATCHDOG_SECONDS, "a scene");
    game.Step(2);
}

void GiveAnything(TrialDice& dice) {
    const std::vector<const ItemParams*>& items = ItemData::Instance().ItemParamsList();
    // The count is drawn once, as the loop's start, and counted down; as an end condition it would
    // be drawn again at each pass. An empty table means no passes, since Pick must not get an
    // empty list.
    for (int i = items.empty() ? 0 : dice.Below(MAX_GIFTS); i > 0; --i) {
        GameManager::BagRecord().AddInBag(ItemRecord(dice.Pick(items)->ID(), 1), BagRecord::SILENT);
    }
    const CardList cards = SkillData::Instance().GetCraftSkillRecords();
    for (int i = cards.empty() ? 0 : dice.Below(MAX_GIFTS); i > 0; --i) {
        GameManager::HeroRecord().DeckRecord().AddSkillList(dice.Pick(cards)->ID, 1, false);
    }
    GameManager::PlayRecord().Soul = dice.Below(MAX_SOULS);
    GameManager::PlayRecord().RecordFloor = dice.Below(30);
    GameManager::TeamRecord().SetIsHerb(dice.OneIn(2));
}

void DescendAnywhere(TrialDice& dice) {
    TeamRecord& team = GameManager::TeamRecord();
    team.SetRootEventCode(static_cast<RootEventCode>(ToInt(RootEventCode::A) + dice.Below(7)));
    // The least of two draws, because a new hero dies too soon in the depths to try much.
    const int floors = dice.OneIn(8) ? 0 : std::min(dice.Below(40), dice.Below(40));
    // The target is an upper limit. Draws of 31 and 12 make it 12, but the descent stops sooner if
    // the table has no next floor for the current route code. A target of 0 leaves the party where
    // it is.
    while (team.Floor() < floors && DungeonData::Instance().GetDungeonParams(team.Floor() + 1, team.RootEventCode())) {
        team.MoveFloor();
    }
    GameManager::DungeonRecord().ResetDungeon(AnyPromises(dice));
}

// Each kind of thing is as likely as any other, however many of it the floor has.
void FaceSomething(TrialDice& dice) {
    MapRecord& map = GameManager::MapRecord();
    const WalkableArea area(map, NO_CELL);
    // Keyed by what lies ahead, so that the kind is drawn first and the place to stand second.
    // With 50 stands before one kind and 2 before another, both kinds still have a chance of one
    // half.
    std::map<GridCode, std::vector<std::pair<Cell, DirectionCode>>> stands;
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y) {
            const Cell cell{x, y};
            // Relies on the order of GridCode: codes from Wall upwards cannot be stood on here,
            // and those from Door upwards count as something to face. Cells that hold monsters are
            // passed over too.
            if (!area.Contains(cell) || map.GetGridCode(cell) >= GridCode::Wall || map.GetGridEnemyList(cell)) continue;
            for (const DirectionCode direction : MembersOf<DirectionCode>()) {
                const GridCode ahead = map.GetGridCode(cell + StepTowards(direction));
                if (ahead >= GridCode::Door) stands[ahead].push_back({cell, direction});
            }
        }
    }
    // Leaves the party's cell and direction as they were.
    if (stands.empty()) return;
    const auto [cell, direction] = dice.Pick(std::next(stands.begin(), dice.Below(stands.size()))->second);
    GameManager::DungeonRecord().SetCurrentGrid(cell);
    GameManager::DungeonRecord().SetCurrentDirection(ToInt(direction));
}

// False on a floor without monsters.
bool MeetAnyGroup(TrialDice& dice) {
    const MapRecord& map = GameManager::MapRecord();
    std::vector<Cell> lairs;
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y) {
            if (map.GetGridEnemyList({x, y})) lairs.push_back({x, y});
        }
    }
    // Pick needs at least one choice. BootInto then stays in the dungeon instead of entering a
    // battle.
    if (lairs.empty()) return false;
    const Cell lair = dice.Pick(lairs);
    // Only prepares the record; the caller loads the battle scene afterwards.
    GameManager::PlayRecord().InitBattleRecord(*map.GetGridEnemyList(lair), map.DungeonID(), lair, false);
    return true;
}

}  // namespace

Situation SituationNumber(uint32_t number) {
    using enum Situation;
    // Eleven turns, with Battle and Facing at three and the other five at one. Number 13 gives 13
    // % 11 = 2, which is Battle.
    constexpr Situation TURNS[] = {FirstStart, Dungeon, Battle, Facing, PowerUp, Facing,
                                   Battle,     Result,  Facing, Battle, Ending};
    return TURNS[number % std::size(TURNS)];
}

LadderRecord AnyPromises(TrialDice& dice) {
    LadderRecord ladder;
    // The flags get independent draws in the order of this list, so none or all eight may be
    // promised.
    for (bool* promise : {&ladder.Bonfire, &ladder.Workbench, &ladder.WaterPlace, &ladder.Anvil, &ladder.Forge,
                          &ladder.Dummy, &ladder.Bed, &ladder.Chest}) {
        *promise = dice.OneIn(2);
    }
    ladder.Node = dice.Below(3);
    return ladder;
}

void VisitSomething(Game& game, TrialDice& dice) {
    GameManager& hub = GameManager::Instance();
    // Returns before any draw, so a visit that cannot take place does not shift the dice.
    if (!game.IsIn(SceneName::Dungeon) || hub.IsChangingScene() || GameManager::TeamRecord().IsDie()) return;
    // The running scene is given up before the record changes and loaded again after, so that it
    // starts from the new cell and direction.
    hub.AbandonScene();
    FaceSomething(dice);
    Enter(game, SceneName::Dungeon);
    game.HoldKey(Key::Up, 0.1f);
    game.Wait(1);
    if (!hub.IsModal()) game.HoldKey(Key::Enter, 1.2f);
}

void BootInto(Game& game, Situation situation, TrialDice& dice) {
    game.Boot();
    // Leaves before MakeVeteran and the gifts, which would spoil a first start.
    if (situation == Situation::FirstStart) return;

    MakeVeteran();
    if (dice.OneIn(4)) GameManager::PlayRecord().TutorialList.clear();
    if (dice.OneIn(8)) GameManager::PlayRecord().Review = GAMES_TO_ASK_FOR_REVIEW;
    // So that death comes in the middle of something.
    if (dice.OneIn(4)) GameManager::HeroRecord().SurvivalStatus()[dice.Below(4)] = dice.Between(0.1f, 2);
    GiveAnything(dice);
    if (situation == Situation::PowerUp) return Enter(game, SceneName::PowerUp);

    DescendAnywhere(dice);
    Enter(game, SceneName::Dungeon);
    // The situations below build on the floor just entered, so nothing more is tried if the game
    // went elsewhere.
    if (!game.IsIn(SceneName::Dungeon)) return;
    switch (situation) {
        case Situation::Facing: return VisitSomething(game, dice);
        case Situation::Battle:
            if (MeetAnyGroup(dice)) Enter(game, SceneName::Battle);
            return;
        case Situation::Result: return Enter(game, SceneName::Result);
        case Situation::Ending: return Enter(game, SceneName::Ending);
        default: return;
    }
}

}  // namespace cinder
