/*
 * Opens the crafting window at different facilities and checks what can be made, what it uses up
 * and what comes back. Results are read as the text of the bag, where a wrong count, a lost bottle
 * or a second item would show. Many buttons are pressed twice in quick succession, because one
 * press must count once.
 */
#include <set>

#include "camp/camp_test.h"
#include "camp/craft/canvas_craft_controller.h"

namespace cinder {
namespace {

using namespace testing;

class Crafting : public CampTest {
protected:
    using CampTest::CampTest;
    // The window must know its facility before it opens.
    void OpenAt(FacilityCode facility, std::string_view category) {
        auto& window = Instantiate<CanvasCraftController>(prefabs().CanvasCraftPrefab);
        window.Init(facility);
        window.Open();
        Press(category);
    }
    void Craft(std::string_view recipe) {
        Choose(recipe);
        Press("Craft");
    }
};

TEST_F(Crafting, ListsTheFacilitysRecipesAndMarksWhatCanBeMade) {
    Give("Cloth");
    // A middling temperature, to show that the anvil leaves it alone, whereas the forge raises it
    // to 100.
    Meter(SurvivalStatus::Temperature) = 40;
    OpenAt(FacilityCode::Anvil, "WeaponCategory");
    EXPECT_EQ(game.TextOf("Recipes"), "Knife\nSword");
    // One Cloth is enough for a Bandage, so the food category is marked. Both weapons need Stone,
    // and there is none.
    EXPECT_TRUE(game.IsShown("FoodCategory/Mark"));
    EXPECT_FALSE(game.IsShown("WeaponCategory/Mark"));
    Choose("Sword");
    // The Sword's two Stone appear as a single entry with the number 2.
    EXPECT_EQ(game.TextOf("Materials"), "2");
    EXPECT_FALSE(game.IsShown("Craft"));
    EXPECT_EQ(Meter(SurvivalStatus::Temperature), 40);

    game.PressKey(Key::PadB);
    Press("CloseButton");
    Open(prefabs().CanvasInventoryPrefab);
    Press("RecipesTab");
    EXPECT_EQ(game.TextOf("Recipes"), "Knife");
}

TEST_F(Crafting, TheForgeWarmsAndQuenchingGivesTheBottlesBack) {
    Give("Stone");
    Give("WaterBottle", 2);
    Meter(SurvivalStatus::Temperature) = -10;
    OpenAt(FacilityCode::Forge, "MaterialCategory");
    EXPECT_EQ(Meter(SurvivalStatus::Temperature), 100);
    Choose("IronIngot");
    PressTwice("Craft");
    // The ingot takes the Stone and both full bottles, and each bottle comes back empty.
    EXPECT_EQ(Carried(), "EmptyBottle 2, IronIngot 1");
}

// The bag's 12 slots are full. A Needle uses one of two Bone, so no slot opens, and the Bow is a
// tool that stays. The ingot frees the Stone's slot but leaves one WaterBottle in its own, and
// needs two slots, for itself and for the empty bottles.
TEST_F(Crafting, NothingIsSpentWhenAToolOrAReturnedBottleLeavesNoRoom) {
    Give("Bone", 2);
    Give("Bow");
    Give("Stone");
    Give("WaterBottle", 3);
    FillBag();
    OpenAt(FacilityCode::Forge, "MaterialCategory");
    for (const char* recipe : {"Needle", "IronIngot"}) {
        Craft(recipe);
        EXPECT_TRUE(Says("BagIsFull_INFO")) << recipe;
        EXPECT_EQ(Carried(), "Bone 2, Bow 1, Stone 1, WaterBottle 3");
        Press("Dialog/Dismiss");
    }

    // With a single Bone left, making the Needle empties that slot and can use it.
    CurrentGame::Bag().RemoveItemInBag("Bone");
    Craft("Needle");
    EXPECT_EQ(Carried(), "Needle 1, Bow 1, Stone 1, WaterBottle 3");
}

TEST_F(Crafting, NewGearCanBePutOnAtOnceAndIsNotMadeAgainForNothing) {
    Give("Stone", 2);
    hero().Equipments()[0] = MakeItem("Knife");
    OpenAt(FacilityCode::Anvil, "WeaponCategory");
    Choose("Sword");
    // The second tap falls while the question comes up and must neither answer it nor make another
    // Sword.
    PressTwice("Craft");
    EXPECT_TRUE(Says("EquipNow"));
    PressTwice("Yes");
    // The Knife that was worn moves to the bag, and the Sword goes from the bag to the hero.
    EXPECT_EQ(Carried() + " / " + Worn(), "Knife 1 / Sword 1");
    EXPECT_FALSE(game.IsShown("Craft"));
}

TEST_F(Crafting, AsksBeforeMakingWorseGearAndAnswersForWhatWasChosenThen) {
    Give("Stone", 2);
    // The Sword has grade 2 and the Knife grade 1, so making the Knife brings up a question first.
    hero().Equipments()[0] = MakeItem("Sword");
    OpenAt(FacilityCode::Anvil, "WeaponCategory");
    Craft("Knife");
    EXPECT_TRUE(Says("EquipmentIsBetter"));
    Press("No");
    EXPECT_EQ(Carried(), "Stone 2");

    Craft("Knife");
    // Switches the panel to another item while the question is open. Yes must still make the
    // Knife, and not the Bandage now on show.
    game.Find("ItemPanel").GetComponent<ItemContentController>()->ShowCraftInfo(MakeItem("Bandage"), {});
    Press("Yes");
    EXPECT_TRUE(Says("EquipNow"));
    Press("No");
    EXPECT_EQ(Carried() + " / " + Worn(), "Stone 1, Knife 1 / Sword 1");
}

// The upgrade counts as one pouch, so two more can be made and the third try is refused with its
// Cloth unspent. Three steps of 3 slots on top of 12 give 21.
TEST_F(Crafting, PouchesStopAtThreeWithTheUpgradeCounted) {
    Give("Cloth", 3);
    CurrentGame::Play().IncreasePowerup(PowerupNo::BAG);
    OpenAt(FacilityCode::WorkBench, "MaterialCategory");
    for (int i = 0; i < 3; ++i) Craft("Pouch01");
    EXPECT_TRUE(Says("PouchIsFull_INFO"));
    EXPECT_EQ(CurrentGame::Bag().BagSize(), 21);
    EXPECT_EQ(Carried(), "Cloth 1");
}

TEST_F(Crafting, FuelKeepsItsOilAndATorchBurnsIt) {
    Give("Oil");
    hero().DecresePoint(PointCode::FuelPoint, 7);
    OpenAt(FacilityCode::WorkBench, "MaterialCategory");
    // Fuel falls from 20 to 13, then rises by 5 to 18 and stops at the limit of 20. The third try
    // is refused with an error sound. The check stands before each Craft, so it proves that the
    // first two made none.
    for (int fuel : {18, 20, 20}) {
        EXPECT_FALSE(game.HasPlayed("effects/error"));
        Craft("Fuel");
        EXPECT_EQ(hero().GetPoint(PointCode::FuelPoint), fuel);
    }
    EXPECT_TRUE(game.HasPlayed("effects/error"));

    // The Oil is still there after the Fuel recipes, and the Torch then uses it up. The Torch
    // becomes a condition of power 100 and not an item in the bag.
    Choose("Torch");
    PressTwice("Craft");
    EXPECT_EQ(hero().GetConditionPower("Torch"), 100);
    EXPECT_EQ(Carried(), "");
}

class CraftingTabs : public Crafting, public WithParamInterface<SystemLanguage> {
protected:
    // The language goes in with the game's options, so it is set before the window and its labels
    // are built.
    CraftingTabs() : Crafting({.engine = {.language = GetParam()}}) {}
};

// A label that shrank alone would read as lesser than its neighbours.
TEST_P(CraftingTabs, TheCategoriesOfARowShareOneSizeAndAllFit) {
    OpenAt(FacilityCode::WorkBench, "FoodCategory");
    std::set<float> sizes;
    for (Object* button : game.Find("Categories").Children()) {
        Text& label = *button->Find("Label")->GetComponent<Text>();
        // Takes the size from the finished layout, where a label may have been shrunk to fit. A
        // set with one entry means that all of them ended up equal.
        sizes.insert(label.Layout().fontSize);
        EXPECT_FALSE(label.Overflows()) << label.GetText();
    }
    EXPECT_EQ(sizes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, CraftingTabs, Values(SystemLanguage::Japanese, SystemLanguage::English));

}  // namespace
}  // namespace cinder
