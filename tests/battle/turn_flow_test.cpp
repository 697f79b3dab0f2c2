/*
 * Plays whole battles on the running game, from the first hand to the scene that follows. Most
 * steps go through the same input a player has, and the tests wait for the command to come back
 * before they look at the records. To reach moments that input cannot hit reliably, some strike a
 * unit down directly through its record. The last test saves a battle in one game and resumes it
 * in a second.
 */
#include "battle_test.h"
#include "engine/base/json.h"
#include "rules/units/sides.h"

namespace cinder {
namespace {

using testing::ElementsAre;

class TurnFlow : public BattleTest {
protected:
    // Returns while the monster is in the middle of its action. Call it after EndTurn, since it
    // waits for an action to be under way.
    void AwaitAttack(int index = 0) {
        game.WaitUntil([&] { return !ModelOf(Monster(index))->IsFinishAction(); });
    }
    // Goes straight to the record, so a unit can fall at a moment when no card could be played.
    static void Fell(UnitRecord& unit) { unit.SetDamage(999, AttributeCode::None, false, false, false); }
};

TEST_F(TurnFlow, AVictoryLeadsBackToTheDungeonAndItsLoot) {
    Fight({"Smash"}, {"Biter", "Idler"});
    Play("Smash", 0.8f);
    EndTurn();
    AwaitCommand();
    // One attack of 8 has landed on the hero's 50 during the monsters' turn.
    EXPECT_EQ(Hero().GetLP(), 42);
    Play("Smash");

    game.WaitUntilShown("Victory");
    game.WaitForScene(SceneName::Dungeon);
    game.WaitUntilShown("RewardWindow");
    EXPECT_EQ(GameManager::BattleRecord(), nullptr);
}

TEST_F(TurnFlow, ADefeatLeadsToTheGameOverScreen) {
    for (const char* monster : {"Brute", "Worm"}) {
        SCOPED_TRACE(monster);
        // The first round leaves the hero fallen, so the flag and the life are set back before the
        // second fight.
        GameManager::TeamRecord().SetIsDie(false);
        Hero().SetLP(20);
        Fight({"Jab"}, {monster, "Idler"});
        game.PressKey(Key::M);
        game.WaitUntilGone("Hand");
        game.PressKey(Key::Escape);
        // Once the hand is gone, Escape must not open the settings over a turn that is still
        // running.
        EXPECT_FALSE(game.IsShown("SettingsWindow"));
        game.WaitUntilShown("GameOver");
        EXPECT_EQ(Hero().GetLP(), 0);
    }
}

TEST_F(TurnFlow, AHeroWhoFallsAfterTheLastMonsterDoesNotWalkOn) {
    Fight({"Smash"});
    // Only one frame passes after the throw, so the battle already counts as finished but the way
    // out has not been taken. The hero falls in that gap, and the defeat must win.
    Throw("Smash");
    game.Step();
    ASSERT_TRUE(BattleDirector::Instance().IsBattleFinish());
    Fell(Hero());
    // A fixed wait, because a change of scene that should not happen cannot be waited for.
    game.Wait(6);
    EXPECT_TRUE(game.IsShown("GameOver"));
    EXPECT_TRUE(game.IsIn(SceneName::Battle));
}

TEST_F(TurnFlow, AMonsterThatFallsInItsAttackHoldsNothingUp) {
    Fight({"Jab"}, {"Biter", "Idler"});
    EndTurn();
    AwaitAttack();
    // The monster falls before its blow lands: the hero keeps all 50, and the turn must still come
    // back.
    Fell(Monster());
    AwaitCommand();
    EXPECT_EQ(Hero().GetLP(), 50);

    // Nor does the last use of a turn, when it is dropped.
    Monster().RecoveryLP(5);
    EndTurn();
    AwaitAttack(1);
    Fell(Monster(1));
    AwaitCommand();
    EndTurn();
}

TEST_F(TurnFlow, AMonsterIsDealtItsSpecialCardOnceAndTheRevivedFightOn) {
    Fight({"Smash"}, {"Biter", "Priest"});
    // While its companion lives, the Priest holds two Brace. After the Biter falls, one of the two
    // is Raise.
    EXPECT_THAT(IdsOf(Monster(1).DeckRecord().DealCards), ElementsAre("Brace", "Brace"));
    Play("Smash", 0.2f);
    EndTurn();
    AwaitCommand();
    EXPECT_THAT(IdsOf(Monster(1).DeckRecord().DealCards), ElementsAre("Brace", "Raise"));
    EndTurn();
    AwaitCommand();
    // Raise brings the Biter back with 5 life, and it does not attack in that same turn. In the
    // next one it strikes for 8, which leaves the hero at 42.
    EXPECT_EQ(Monster().GetLP(), 5);
    EXPECT_EQ(Hero().GetLP(), 50);

    EndTurn();
    AwaitAttack();
    AwaitCommand();
    EXPECT_EQ(Hero().GetLP(), 42);
}

TEST_F(TurnFlow, ASleepingMonsterDiscardsItsSkills) {
    Fight({"Jab"}, {"Biter"});
    Monster().AddCondition("Stunned", 1);
    EndTurn();
    // Both dealt cards must reach the discard pile unused, which is why the hero is unhurt
    // afterwards.
    game.WaitUntil([] { return Monster().DeckRecord().DisCards.size() == 2; });
    AwaitCommand();
    EXPECT_EQ(Hero().GetLP(), 50);
}

TEST_F(TurnFlow, TheLastBattleOpensWithAnEntranceAndLeadsToTheEnding) {
    SetDeck({"Smash"});
    EnterBattle(game, {"Dragon"}, true);
    // Four seconds in, the entrance is still playing, so neither the hand nor the music may have
    // started.
    game.Wait(4);
    EXPECT_FALSE(game.IsShown("Hand"));
    EXPECT_FALSE(game.HasPlayed("music/last_battle"));
    AwaitCommand();
    EXPECT_TRUE(game.HasPlayed("effects/dragon_roar"));
    EXPECT_TRUE(game.HasPlayed("music/last_battle"));

    // The card is chosen and played by keyboard alone, and a single Smash ends this battle.
    for (const Key key : {Key::Right, Key::Enter, Key::Enter}) game.PressKey(key);
    game.WaitForScene(SceneName::Ending);
}

TEST_F(TurnFlow, ABattleWithoutMonstersReturnsToTheDungeon) {
    GameManager::Instance().LoadSceneEncount(SceneName::Battle);
    // Makes sure the battle scene was really entered before the wait for the way out of it.
    game.WaitUntil([] { return GameManager::Instance().GetSceneName() == "Battle"; });
    game.WaitForScene(SceneName::Dungeon);
}

// With the shipped tables, since the second start loads them.
TEST(SavedBattle, ResumesWithTheSameHandsPilesAndLives) {
    // Both games use this one folder, which is how the second finds what the first saved.
    TempFolder device;
    GameOptions options;
    options.engine.dataFolder = device.Path();
    const auto units = [] { return ToJson(GameManager::HeroRecord()) + ToJson(*GameManager::BattleRecord()); };
    const auto cardViews = [] {
        std::vector<size_t> counts;
        // Only standing units are counted, so a fallen one adds no entry. The views are compared
        // apart from the records because equal records alone would not show that the cards were
        // built again.
        for (const auto& unit : Standing(BattleDirector::Instance().UnitRecords())) {
            counts.push_back(unit->SkillCardTransform()->Children().size());
        }
        return counts;
    };

    std::string saved;
    std::vector<size_t> viewsBefore;
    {
        // This game ends with the block, so the two never run at once and the second has only the
        // save to go by.
        Game game(options);
        game.OpenStage();
        MakeVeteran();
        EnterFloor(game, 1);
        EnterBattle(game, {"CaveRat", "GreyWolf", "CaveRat"});
        game.Press("EndTurnButton");
        game.WaitUntilTappable("EndTurnButton");
        // Puts a fallen monster into the save, so that resuming has to cope with one.
        BattleDirector::Instance().UnitRecords()[1]->SetDamage(999, AttributeCode::None, false, true, false);
        game.Drag(game.PointOn(HandCardsController::Instance().Cards()[0]->GetObject()), {540, 1200});
        game.Wait(2);
        game.Press("SettingsButton");
        game.Press("Save");
        saved = units();
        viewsBefore = cardViews();
        // Guards the comparison further down: with no cards on show, two empty hands would match
        // as well.
        ASSERT_EQ(viewsBefore[0], 2u);
    }

    Game game(options);
    // Starts right in the battle scene, so the fight has to come from the saved record.
    game.Boot(SceneName::Battle);
    game.WaitUntilTappable("EndTurnButton");
    game.Wait(1);
    EXPECT_EQ(units(), saved);
    EXPECT_EQ(cardViews(), viewsBefore);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace cinder
