/*
 * Plays one long run from the prologue to the fourth floor, once by touch and once by keys, and
 * quits and resumes it twice on the way. The test speaks in goals such as a cell or a ladder.
 * WalkTo turns them into single actions by asking AutoMove again before each one, and Steer
 * carries these out as a key press or a drag. Both kinds of input wait for the same signs on the
 * screen, so they share all checks.
 */
#include "dungeon_test.h"
#include "rules/floors/auto_move.h"
#include "support/game/floor_plan.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

enum class Hands { Touch, Keys };

// Plays a new game with one kind of input only, help pages and all. The monsters are asked to stand aside.
class Journey : public testing::TestWithParam<Hands> {
protected:
    // A second call resumes the run, as the new game opens the data folder in which the last one
    // saved.
    void Launch() {
        game.reset();
        game.emplace(GameOptions{.engine = {.dataFolder = dataFolder.Path()},
                                 .isDebugBuild = true,
                                 .settings = "systemData: {isDebug: true, isNoEncount: true, isFullMapping: true}"});
        game->Boot(SceneName::Dungeon);
    }

    static bool UsesKeys() { return GetParam() == Hands::Keys; }
    static DungeonRecord& Dungeon() { return GameManager::DungeonRecord(); }

    // Keys wait for the button as well, so that a key is not pressed before its window is ready
    // for it.
    void Press(std::string_view button, Key key) {
        game->WaitUntilTappable(button);
        UsesKeys() ? game->PressKey(key) : game->Tap(button);
    }

    void Read() {
        game->WaitUntilTappable("NextPage");
        while (game->CanTap("NextPage")) Press("NextPage", Key::Enter);
        game->Wait(0.3f);
    }

    void Steer(AutoMoveAction action) {
        const int turn = action == AutoMoveAction::TurnRight ? 1 : action == AutoMoveAction::TurnLeft ? -1 : 0;
        if (UsesKeys()) {
            game->PressKey(turn == 0 ? Key::W : turn > 0 ? Key::D : Key::A);
        } else {
            // The drags are a little slanted, as a thumb's would be. A turn to the right goes 160
            // across and 20 up, a step forward 30 across and 120 up.
            game->Drag({540, 800}, Vec2(540, 800) + (turn == 0 ? Vec2(30, 120) : Vec2(turn * 160, 20)), 0.1f);
        }
        const PlayerController& party = PlayerController::Instance();
        game->WaitUntil([&] { return !party.IsMoving() && !party.IsEvent; });
        game->Step();
    }

    void WalkTo(Cell goal) {
        MapRecord& map = GameManager::MapRecord();
        // The search goes round only those fires that have been seen.
        for (const Cell fire : CellsOf(GridCode::BonFire)) map.SetMapping(fire);
        for (int moves = 0; Dungeon().GetCurrentGrid() != goal; ++moves) {
            // Turns count as moves too. The limit ends a walk that does not arrive, but the
            // assertion leaves this method only, not the test that called it.
            ASSERT_LT(moves, 200);
            // The needs are filled up before each move, so that hunger or thirst cannot end a long
            // walk.
            GameManager::HeroRecord().SurvivalStatus().fill(100);
            Steer(AutoMove::GetNextAction(map, Dungeon().GetCurrentGrid(), Dungeon().CurrentDirection(), goal));
        }
    }

    void Face(DirectionCode direction) {
        // Three turns to the right reach any direction: from north to west it takes all three.
        for (int turns = 0; turns < 3 && Dungeon().CurrentDirection() != ToInt(direction); ++turns)
            Steer(AutoMoveAction::TurnRight);
    }

    void Examine() { UsesKeys() ? game->HoldKey(Key::Space, 1.1f) : game->Hold("ExamineButton", 1.1f); }

    void ClimbDown() {
        WalkTo(CellsOf(GridCode::Ladder).front());
        Examine();
        Press("YesButton", Key::Enter);
        game->WaitForScene(SceneName::Dungeon);
        // Help pages may open after the arrival. Each is given a second to appear and is then
        // dismissed, until a second passes with none waiting.
        for (game->Wait(1); CanvasTutorialController::AwaitsTouch(); game->Wait(1)) {
            UsesKeys() ? game->PressKey(Key::Enter) : game->TapAt({540, 800});
        }
    }

    // Declared before the game, the folder is destroyed after it.
    TempFolder dataFolder;
    std::optional<Game> game;
};

TEST_P(Journey, LeadsFromThePrologueDownSeveralFloorsAndResumesWhereItWasSaved) {
    Launch();
    game->WaitUntilTappable("AwakeWindow/NextPage");
    EXPECT_FALSE(game->IsShown("ExamineButton"));
    Read();
    EXPECT_TRUE(GameManager::PlayRecord().IsPrologue);

    WalkTo({5, 6});
    Face(DirectionCode::West);
    Examine();
    Read();
    Press("RewardWindow/CloseButton", Key::Escape);
    game->WaitUntilGone("RewardWindow");

    // The door saves; the step after it does not.
    WalkTo({6, 10});
    Launch();
    EXPECT_EQ(Dungeon().GetCurrentGrid(), (Cell{6, 9}));
    EXPECT_EQ(game->Find("Party").position, Vec3(6, 0, 9));
    EXPECT_EQ(GameManager::EventRecord().GetEventFlag("StartBag"), 1);
    EXPECT_FALSE(game->IsShown("AwakeWindow"));

    // The prologue comes before floor 1, so the first climb arrives at 1 and the fourth at 4.
    for (int floor = 1; floor <= 4; ++floor) {
        ClimbDown();
        ASSERT_EQ(GameManager::TeamRecord().Floor(), floor);
    }
    const std::vector<Cell> ladders = CellsOf(GridCode::Ladder);
    Launch();
    EXPECT_EQ(CellsOf(GridCode::Ladder), ladders) << "a saved floor is not generated again";

    const Cell valve = CellsOf(GridCode::RootEvent).at(0);
    WalkTo(valve);
    Face(GameManager::MapRecord().GetGridDirection(valve));
    Examine();
    Read();
    Press("ChoiceA", Key::Q);
    Read();
    EXPECT_EQ(GameManager::TeamRecord().RootEventCode(), RootEventCode::B);
    EXPECT_THAT(game->Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(By, Journey, testing::Values(Hands::Touch, Hands::Keys),
                         [](const auto& hands) { return hands.param == Hands::Keys ? "Keys" : "Touch"; });

}  // namespace
}  // namespace cinder
