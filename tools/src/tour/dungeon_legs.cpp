/*
 * Walks the tourist through the help pages, the dungeon, the camp and the facilities of several
 * floors, taking a picture at each stop. A leg first arranges the game's records, such as the
 * party's place, a condition or a junk heap's finds, then calls Reenter or enters a floor, and
 * only then presses, examines and snaps. The steps build on one another, as a press needs the
 * window that an earlier step opened. The records are shared through GameManager, so what one step
 * sets is still there for the next.
 */
#include "rules/run/play_record.h"
#include "support/game/arrange.h"
#include "support/game/floor_plan.h"
#include "tourist.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

// Needs a run under way whose bag, equipment, recipes and cards each have something to press. It
// ends without closing the bag.
void TourBag(Tourist& game) {
    game.Press("BagButton");
    game.Press("BagTab");
    game.Press("Slot");
    game.Snap("bag");
    game.Press("EquipmentTab");
    game.Press("Slot");
    game.Snap("equipment");
    game.Press("RecipesTab");
    game.Press("Recipe");
    game.Snap("recipes");
    game.Press("CardsTab");
    game.Snap("cards");
    game.Press("Cards/Card");
    game.Snap("card");
}

void TourBonfire(Tourist& game) {
    game.StandBefore(CellsOf(GridCode::BonFire));
    game.PressKey(Key::Up);
    game.Snap("bonfire-cold", 2);
    // The fire may be burning already, and then there is nothing to ignite; either way Cook shows
    // when it is ready.
    if (game.CanTap("Ignite")) game.Tap("Ignite");
    game.WaitUntilTappable("Cook");
    game.Snap("bonfire", 3);
    game.Press("Cook");
    game.Press("Recipe");
    game.Snap("cooking");
    game.Press("CraftWindow/CloseButton");
    game.Press("Sleep");
    game.WaitUntilShown("SleepOverlay");
    game.Snap("sleep", 1.5f);
    // Waits out the night, so that the caller's next step doesn't fall under the overlay.
    game.WaitUntilGone("SleepOverlay");
}

// Keeps only the maze cells that hold enemies, so the floor must still have some.
void FaceAMonster(Tourist& game) {
    std::vector<Cell> lairs = CellsOf(GridCode::MazeFloor);
    std::erase_if(lairs, [](Cell cell) { return !GameManager::MapRecord().GetGridEnemyList(cell); });
    game.StandBefore(lairs);
}

}  // namespace

// Boots the game instead of calling StartRun, so that the prologue is there to be pictured and
// read through.
void TourHelp(Tourist& game) {
    using enum TutorialType;
    game.Boot(SceneName::Dungeon);
    game.WaitUntilTappable("NextPage");
    game.Snap("prologue", 4);
    game.ReadOn();
    for (const TutorialType page : {Move1, Move2, Search, Door, Ladder, Junk, Survive1, Survive2, Survive3, Survive4}) {
        MakeVeteran();
        // The resting page tells of the herb's button, so the picture shows it.
        GameManager::TeamRecord().SetIsHerb(page == Survive4);
        game.Reenter();
        // A page in TutorialList counts as seen, so this one is struck out before it is asked for.
        std::erase(GameManager::PlayRecord().TutorialList, page);
        ShowTutorial(page);
        game.Snap(NameOf(page), 1.5f);
    }

    // With no page marked as seen, the battle brings up its own help from the first page on.
    GameManager::PlayRecord().TutorialList.clear();
    EnterBattle(game, {"CaveRat"});
    game.Snap("Battle1", 4);
    // The first battle page is ended by a direct call; the later ones close on Enter, each after
    // its picture.
    CanvasTutorialController::Instance().FinishBattle1();
    for (const char* page : {"Battle2", "Battle3", "Battle4"}) {
        game.Snap(page, 1.5f);
        game.PressKey(Key::Enter);
    }
}

void TourDungeon(Tourist& game) {
    game.StartRun(0);
    game.Snap("porch");
    PlaceParty({5, 6}, DirectionCode::West);
    game.Reenter();
    game.Examine();
    game.Snap("story", 4);
    game.ReadOn();
    game.Snap("start-bag", 1);

    EnterFloor(game, 4);
    RevealFloor();
    // Gives the Condition button something to list.
    GameManager::HeroRecord().ConditionRecord().SetCondition("Laceration", 2);
    GameManager::HeroRecord().ConditionRecord().SetCondition("FoodPoison", 1);
    game.StandBefore(CellsOf(GridCode::Door), 2);
    game.Snap("corridor");
    game.Press("Condition");
    game.Snap("conditions");
    // Entering again does away with the open window, so the map button can be reached.
    game.Reenter();
    game.Press("MapButton");
    game.Snap("map");
    game.Press("AutoMoveButton");
    game.Snap("dialog");
    game.Reenter();
    game.Press("SettingsButton");
    game.Snap("settings");

    PlaceParty(CellsOf(GridCode::Ladder).at(0), DirectionCode::North);
    game.Reenter();
    game.Examine();
    game.Snap("ladder", 2);
    // Declined for now: the map and the fork are still to be pictured on this floor, and YesButton
    // would leave it.
    game.Press("NoButton");
    game.Press("MapButton");
    game.Snap("map-ladder");

    const Cell fork = CellsOf(GridCode::RootEvent).at(0);
    // The party has to face the way the fork's cell is turned for Examine to find it.
    PlaceParty(fork, GameManager::MapRecord().GetGridDirection(fork));
    game.Reenter();
    game.Examine();
    game.ReadOn();
    game.Snap("route");

    PlaceParty(CellsOf(GridCode::Ladder).at(0), DirectionCode::North);
    game.Reenter();
    game.Examine();
    game.Press("YesButton");
    game.Snap("descent", 2.5f);
    // The descent loads the scene anew, and EnterFloor must not start in the middle of that.
    game.WaitForScene(SceneName::Dungeon);

    EnterFloor(game, 10);
    RemoveMonsters();
    game.StandBefore(CellsOf(GridCode::Event));
    game.PressKey(Key::Up);
    game.Snap("last-door", 3);
}

void TourCamp(Tourist& game) {
    game.StartRun(3);
    TourBag(game);
    TourBonfire(game);

    const auto examine = [&](GridCode code) {
        game.StandAt(code);
        game.Examine();
    };
    examine(GridCode::WorkBench);
    game.Press("Recipe");
    game.Snap("workbench");
    examine(GridCode::Dummy);
    game.Press("LearnableFilter");
    game.Press("Lesson");
    game.Snap("training");
    examine(GridCode::Water);
    game.Snap("water");
    examine(GridCode::Bed);
    game.Snap("bed");
    game.Press("Forget");
    game.Press("Cards/Card");
    game.Snap("forget");

    const Cell junk = CellsOf(GridCode::Junk).at(0);
    PlaceParty(junk, DirectionCode::North);
    // As the first finds of a saved game, with their hint, and more than one, so that taking one leaves the window up.
    std::erase(GameManager::PlayRecord().TutorialList, TutorialType::Reward);
    GameManager::MapRecord().SetDropItems(junk, ItemList{MakeItem("Flint01"), MakeItem("Cloth", 2)});
    game.Reenter();
    game.Examine();
    game.Snap("search", 2);
    // The search may stop for Continue any number of times, so each check taps it when it can,
    // until the finds appear.
    game.WaitUntil([&] {
        if (game.CanTap("SearchWindow/Continue")) game.Tap("SearchWindow/Continue");
        return game.IsShown("RewardWindow");
    });
    game.Snap("finds");
    game.Tap("Take");
    game.Snap("finds-taken", 0.4f);

    // The flag is set before entering again, so that the herb's button is there to press.
    GameManager::TeamRecord().SetIsHerb(true);
    game.Reenter();
    game.Press("HerbButton");
    game.Snap("herb");
}

void TourWorld(Tourist& game) {
    using enum GridCode;
    game.StartRun(3);
    // These three are pictured once more in their used-up state, under names of their own such as
    // "Bed-spent".
    for (const GridCode code : {Forge, Bed, Water}) {
        game.StandAt(code, false);
        game.Snap(NameOf(code) + "-spent");
    }
    for (const GridCode code : {WorkBench, Forge, Anvil, BrewingStand, Dummy, Bed, Water, Chest, Junk, Grass, Ore}) {
        game.StandAt(code);
        game.Snap(NameOf(code));
    }
    game.StandBefore(CellsOf(Ladder));
    game.Snap("Ladder");

    for (const int floor : {3, 5, 9, 13, 17}) {
        EnterFloor(game, floor, RootEventCode::C);
        RevealFloor();
        // Lights every fire on the floor, so it doesn't matter which one the party ends up before.
        for (const Cell fire : CellsOf(BonFire)) GameManager::MapRecord().SetGridActive(fire, true);
        game.StandBefore(CellsOf(BonFire));
        game.Snap(fmt::format("room-{}", floor));
        FaceAMonster(game);
        game.Snap(fmt::format("corridor-{}", floor));
    }
}

}  // namespace cinder
