/*
 * Uses the bonfire, bed, water and herb through their windows and checks the hero's meters, the
 * bag and the cell. A facility that gives its benefit once leaves its cell inactive, so most tests
 * end by looking at that. Several also check that the game is no longer modal, since a window that
 * closed without giving this up would block the camp. Sleep plays behind an overlay, which
 * SleepThrough waits out.
 */
#include "camp/camp_test.h"
#include "camp/facilities/canvas_bonfire_controller.h"
#include "core/data/save_load_manager.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/settings.h"
#include "support/rules/item_printing.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using namespace testing;
using enum SurvivalStatus;

class Facilities : public CampTest {
protected:
    // Life starts at 1 and no meter is full, so that a gain can be seen. Temperature is the last
    // of the four and starts at 60.
    Facilities() {
        GameData::Replace({}, Sheet(R"(ID,Sort,Key,Value
            HerbRecovery,0,,31
            BedItem0,1,Cloth
            BedItem1,2,Bone
            BedItem2,3,Cloth)"));
        hero().SetLP(1);
        hero().SurvivalStatus() = {80, -20, 55, 60};
    }

    void SitAtBonfire(bool isLit) {
        // The cell's active flag is what says whether the fire burns, so it is set before the
        // window reads it.
        map().SetGridActive(HERE, isLit);
        auto& window = Instantiate<CanvasBonfireController>(prefabs().CanvasBonfirePrefab);
        window.InitBonfire({}, HERE);
        window.Open();
        Settle();
    }
    void SleepThrough() {
        // Waits for the overlay to appear first; otherwise the wait for its end could pass before
        // the sleep had begun.
        game.WaitUntilShown("SleepOverlay");
        game.WaitUntilGone("SleepOverlay");
        Settle();
    }
};

TEST_F(Facilities, AFireNeedsAFlint) {
    SitAtBonfire(false);
    Press("Ignite");
    EXPECT_TRUE(Says("IgnitBonfire", {"Flint"}));
    EXPECT_FALSE(game.IsShown("BonfireWindow"));
    EXPECT_FALSE(map().GetGridActive(HERE));
    // The refused attempt must not warm the hero, so the meter stays at its starting value.
    EXPECT_EQ(Meter(Temperature), 60);
}

TEST_F(Facilities, OneFlintLightsAFireThatWarmsAndCooks) {
    Give("Flint01", 2);
    Give("Meat");
    SitAtBonfire(false);
    // Two taps on Ignite must cost one Flint, which leaves one of the two in the bag at the end.
    PressTwice("Ignite");
    game.PressKey(Key::PadB);
    Press("Cook");
    EXPECT_EQ(Meter(Temperature), 100);
    // Roast belongs to the fire, and Bandage can be made here too. Tea is food as well but has no
    // recipe, so it is not listed.
    EXPECT_EQ(game.TextOf("Recipes"), "Roast\nBandage");

    Choose("Roast");
    Press("Craft");
    Press("CloseButton");
    game.WaitUntilTappable("Cook");
    EXPECT_EQ(Carried(), "Flint01 1, Roast 1");
    EXPECT_TRUE(map().GetGridActive(HERE));
}

TEST_F(Facilities, SleepingByTheFirePutsItOut) {
    SitAtBonfire(true);
    PressTwice("Sleep");
    SleepThrough();
    // One sleep gives 25 life, from 1 to 26, even though the button was tapped twice.
    EXPECT_EQ(hero().GetLP(), 26);
    EXPECT_EQ(Meter(Fatigue), 100);
    // The fire is out after the sleep: it can be lit again, and cooking is no longer offered.
    EXPECT_TRUE(game.CanTap("Ignite"));
    EXPECT_FALSE(game.IsShown("Cook"));

    game.PressKey(Key::PadB);
    game.WaitUntilGone("BonfireWindow");
    EXPECT_FALSE(GameManager::Instance().IsModal());
}

TEST_F(Facilities, ABedGivesOneSleep) {
    Open(prefabs().CanvasBedPrefab);
    PressTwice("Sleep");
    SleepThrough();
    EXPECT_EQ(hero().GetLP(), 26);
    EXPECT_EQ(Meter(Fatigue), 100);
    EXPECT_FALSE(map().GetGridActive(HERE));
    EXPECT_FALSE(GameManager::Instance().IsModal());
}

TEST_F(Facilities, ABrokenBedLeavesItsPartsOnTheCell) {
    Open(prefabs().CanvasBedPrefab);
    // A bare tap without the usual wait, so the next check sees whether the game is modal at once,
    // before the parts are shown.
    game.Tap("Break");
    EXPECT_TRUE(GameManager::Instance().IsModal());
    Press("Take");
    Press("CloseButton");
    EXPECT_TRUE(Says("RewardClose"));
    Press("Yes");
    // The bed falls into two Cloth and one Bone. One Cloth was taken, and the other two parts lie
    // on the cell instead of being lost.
    EXPECT_EQ(Carried() + " / " + StacksOf(*map().GetDropItems(HERE)), "Cloth 1 / Cloth 1, Bone 1");
    EXPECT_FALSE(map().GetGridActive(HERE));
    EXPECT_FALSE(GameManager::Instance().IsModal());
}

TEST_F(Facilities, ForgettingCostsTheBedAndGivesNoRest) {
    Open(prefabs().CanvasBedPrefab);
    Press("Forget");
    // Backing out of the choice of cards must leave the bed unused, so that Forget can be pressed
    // again.
    Press("CloseButton");
    Press("Forget");
    // The fourth card is Kick, as the check of the deck below confirms.
    game.Tap(*game.FindAll("Cards/Card")[3]);
    game.Step();
    PressTwice("ForgetCard");
    // The game must stay modal between the choice and the sleep, or the party could be moved in
    // the meantime.
    EXPECT_TRUE(GameManager::Instance().IsModal());
    SleepThrough();

    EXPECT_THAT(hero().DeckRecord().SkillList(), SizeIs(6));
    EXPECT_EQ(hero().DeckRecord().GetSkillNum("Kick"), 0);
    // The bed is spent, but life stays at 1, unlike after a normal sleep.
    EXPECT_EQ(hero().GetLP(), 1);
    EXPECT_FALSE(map().GetGridActive(HERE));
    EXPECT_FALSE(game.IsShown("BedWindow") || GameManager::Instance().IsModal());
}

TEST_F(Facilities, DrinkingEndsAnyThirstAndIsSaved) {
    Open(prefabs().CanvasWaterPrefab);
    Press("Drink");
    // Reads the play back from storage and not from the running game. Both the full meter and the
    // spent cell must be in it, or loading would allow a second drink.
    const auto saved = SaveLoadManager::Instance().LoadData<PlayRecord>(Settings::Current().productName);
    EXPECT_EQ(saved->GetActiveHero(0)->GetSurvival(Thirst), 100);
    EXPECT_FALSE(saved->DungeonRecord->MapRecord()->GetGridActive(HERE));
}

TEST_F(Facilities, BottlingNeedsABottleAndRoomAndFillsOnlyOne) {
    Open(prefabs().CanvasWaterPrefab);
    Press("Bottle");
    EXPECT_TRUE(Says("NoEmptyBottle", {"Empty Bottle"}));
    Press("Dialog/Dismiss");

    Give("EmptyBottle", 3);
    // The three empty bottles share one slot. Filling one leaves the other two there, so the full
    // bottle needs a slot of its own, and the bag has none.
    FillBag();
    Press("Bottle");
    EXPECT_TRUE(Says("BagIsFull_INFO"));
    Press("Dialog/Dismiss");
    EXPECT_EQ(Carried(), "EmptyBottle 3");
    EXPECT_TRUE(map().GetGridActive(HERE));

    // Removing a single Brick makes just enough room.
    CurrentGame::Bag().RemoveItemInBag("Brick");
    PressTwice("Bottle");
    EXPECT_EQ(Carried(), "EmptyBottle 2, WaterBottle 1");
    EXPECT_FALSE(map().GetGridActive(HERE));
}

TEST_F(Facilities, TheHerbMendsALittleOfEverything) {
    CurrentGame::Team().SetIsHerb(true);
    CurrentGame::Team().SetMoveNum(160);
    hero().ConditionRecord().SetCondition("Poison", 1);
    hero().ConditionRecord().SetCondition("Fracture", 3);
    Open(prefabs().CanvasHerbPrefab);
    // Closing the window without using the herb must leave it there.
    Press("CloseButton");
    EXPECT_TRUE(CurrentGame::Team().IsHerb());

    Open(prefabs().CanvasHerbPrefab);
    PressTwice("UseHerb");
    // Half of the 31 from the table, rounded down, is added to the hero's 1 life.
    EXPECT_EQ(hero().GetLP(), 1 + 15);
    // Each meter gains 31 up to a limit of 100: 80 stops at 100, -20 becomes 11, 55 becomes 86 and
    // 60 becomes 91.
    EXPECT_THAT(hero().SurvivalStatus(), ElementsAre(100, 11, 86, 91));
    EXPECT_FALSE(hero().GetIsCondition("Poison"));
    // Conditions lose one power, so Poison at 1 is gone while Fracture goes from 3 to 2.
    EXPECT_EQ(hero().GetConditionPower("Fracture"), 2);
    EXPECT_FALSE(CurrentGame::Team().IsHerb());
    EXPECT_EQ(CurrentGame::Team().MoveNum(), 0);
    // Two taps must play the effect once, just as they use up one herb.
    EXPECT_EQ(site.herbEffects, 1);
}

}  // namespace
}  // namespace cinder
