/*
 * Follows finds from a searched node into the bag. Search taps through the line of the search
 * window, which leads on to the reward window if there is something to find, while Offer opens the
 * reward window directly on a list. Taking or using a find shortens the list that the window was
 * given, and emptying a searched node switches it off on the map. Further tests cover rerolling, a
 * full bag, the question before loot is left behind, and the tutorials tied to the window.
 */
#include "camp/camp_test.h"
#include "camp/loot/canvas_chest_controller.h"
#include "camp/loot/canvas_reward_controller.h"
#include "support/rules/item_printing.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

using namespace testing;

class Loot : public CampTest {
protected:
    // The first touch completes the line, and the second leads on.
    void Search(GridCode code) {
        auto& window = Instantiate<CanvasChestController>(prefabs().CanvasJunkPrefab);
        window.InitChest(code, map().GetDropItems(HERE), {});
        window.Open();
        game.Press("Continue");
        // The line is kept in the fixture because its window may be gone by the time a test
        // compares it.
        line = game.TextOf("Line");
        // One press would lead on; the second is there to show that it does not open a second
        // reward window.
        PressTwice("Continue");
    }
    // The returned pointer shares the list with the window, so a test can read from it what has
    // not been taken yet.
    SharedItemList Offer(ItemList finds, bool isCheckDump = false) {
        const auto list = std::make_shared<ItemList>(std::move(finds));
        CanvasRewardController::Show(list, GridCode::None, isCheckDump, false);
        Settle();
        return list;
    }
    static std::string Lying() { return StacksOf(*map().GetDropItems(HERE)); }

    std::string line;
};

TEST_F(Loot, AnEmptyNodeSaysSoAndOpensNothing) {
    Search(GridCode::Ore);
    EXPECT_EQ(line, "The vein is worked out.");
    EXPECT_FALSE(GameManager::Instance().IsModal());
    EXPECT_FALSE(site.isLookingDown);
}

TEST_F(Loot, TakingEveryFindUsesUpTheNodeAndClosesTheWindow) {
    map().SetDropItems(HERE, ItemList{MakeItem("Stone", 2), MakeItem("Removed"), MakeItem("Cloth"), MakeItem("Bone")});
    Search(GridCode::Junk);
    EXPECT_THAT(game.FindAll("RewardWindow"), SizeIs(1));
    EXPECT_TRUE(game.IsShown("Reroll"));

    Choose("Cloth");
    Press("Take");
    EXPECT_FALSE(game.IsShown("Reroll"));
    // After Cloth, the two presses take the Bone and one of the two Stones without a new choice,
    // which leaves "Stone 1". The item "Removed" turns up neither on the ground nor in the bag,
    // and it does not keep the node open.
    PressTwice("Take");
    EXPECT_EQ(Lying(), "Stone 1");
    EXPECT_TRUE(site.isLookingDown && map().GetGridActive(HERE));

    PressTwice("Take");
    EXPECT_EQ(Carried(), "Cloth 1, Bone 1, Stone 2");
    EXPECT_FALSE(site.isLookingDown || map().GetGridActive(HERE) || game.IsShown("RewardWindow"));
}

TEST_F(Loot, ANodeCanBeSearchedAgainOnceAndAChestNever) {
    map().SetDropItems(HERE, ItemList{MakeItem("Stone"), MakeItem("Cloth")});
    Search(GridCode::Chest);
    EXPECT_FALSE(game.IsShown("Reroll"));
    Press("CloseButton");

    Search(GridCode::Junk);
    // The reroll may be used once, so the second press must not draw again. That it is spent
    // outlives the window: the next search of the node shows the new finds without the button.
    PressTwice("Reroll");
    EXPECT_THAT(Lying(), AnyOf("Bone 1, Oil 1", "Oil 1, Bone 1"));
    EXPECT_TRUE(game.CanTap("Take"));
    Press("CloseButton");

    Search(GridCode::Junk);
    EXPECT_THAT(game.FindAll("Finds/Slot"), SizeIs(2));
    EXPECT_FALSE(game.IsShown("Reroll"));
}

TEST_F(Loot, AFindWaitsWhileRoomIsMadeForIt) {
    FillBag();
    const SharedItemList finds = Offer({MakeItem("Stone")});
    Press("Take");
    EXPECT_TRUE(game.HasPlayed("effects/error"));
    EXPECT_TRUE(Says("BagIsFull_INFO"));
    Press("Dialog/Dismiss");
    EXPECT_EQ(StacksOf(*finds), "Stone 1");

    Choose("Brick");
    Press("Dump");
    Choose("Stone");
    Press("Take");
    EXPECT_EQ(Carried(), "Stone 1");
    EXPECT_THAT(*finds, IsEmpty());
    // Offer passes GridCode::None, so emptying this list must not use up the node where the hero
    // stands.
    EXPECT_TRUE(map().GetGridActive(HERE));
}

TEST_F(Loot, AFindUsedOnTheSpotLeavesTheBagAloneAndNoBottle) {
    Give("Tea");
    const SharedItemList finds = Offer({MakeItem("Tea", 3)});
    Press("Use");
    Press("Eat");
    // Two units are consumed, 3 to 1, and they come from the finds although the bag holds Tea as
    // well.
    EXPECT_EQ(StacksOf(*finds), "Tea 1");
    EXPECT_EQ(Carried(), "Tea 1");
}

TEST_F(Loot, LeavingBattleLootBehindAsksFirst) {
    Offer({MakeItem("Bone")}, true);
    game.PressKey(Key::PadB);
    game.PressKey(Key::PadB);
    EXPECT_THAT(game.FindAll("Dialog"), SizeIs(1));
    Press("No");
    Press("CloseButton");
    Press("Yes");
    EXPECT_FALSE(GameManager::Instance().IsModal());
}

TEST_F(Loot, OnlyTheFirstWindowOfASavedGameShowsTheHint) {
    // An entry in TutorialList means that the hint has been shown. Erasing it makes the hint due
    // again, and the first window enters it once more, so the second stays silent.
    std::erase(CurrentGame::Play().TutorialList, TutorialType::Reward);
    for (bool isFirst : {true, false}) {
        Offer({MakeItem("Bone")});
        EXPECT_EQ(game.IsShown("Bubble"), isFirst);
        Press("CloseButton");
    }
}

TEST_F(Loot, ClosingTheFirstWindowLeadsToTheLessonAboutTheBag) {
    std::erase(CurrentGame::Play().TutorialList, TutorialType::Survive3);
    Offer({MakeItem("Bone")});
    EXPECT_EQ(CanvasTutorialController::FindInstance(), nullptr);
    Press("CloseButton");
    EXPECT_NE(CanvasTutorialController::FindInstance(), nullptr);
}

}  // namespace
}  // namespace cinder
