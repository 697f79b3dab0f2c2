/*
 * Drives the inventory window by taps and key presses and compares the outcome with what the hero
 * carries, wears and suffers. A test puts items, meters and equipment in place, opens a tab,
 * chooses an item and presses an action button in ItemPanel. A refused action has to show its
 * message and also leave bag, gear and meters as they were. Several tests press twice where one
 * press is enough, to show that the extra press does no harm.
 */
#include "camp/camp_test.h"

namespace cinder {
namespace {

using namespace testing;
using enum SurvivalStatus;

class Inventory : public CampTest {
protected:
    void OpenOn(std::string_view tab) {
        Open(prefabs().CanvasInventoryPrefab);
        Press(tab);
    }
    // Joins the names of the visible buttons in the fixed order of the list, without separators. A
    // Bandage that shows Use and Dump gives "UseDump", so expectations must follow that order.
    std::string Actions() const {
        std::string shown;
        for (const std::string name : {"Use", "Eat", "Equip", "TakeOff", "Craft", "Dump", "Take"}) {
            if (game.IsShown("ItemPanel/" + name)) shown += name;
        }
        return shown;
    }
};

TEST_F(Inventory, OffersWhatEachKindOfItemAllows) {
    const std::pair<const char*, const char*> cases[] = {
        {"Stone", "Dump"}, {"Bandage", "UseDump"}, {"Tea", "EatDump"}, {"Knife", "EquipDump"}};
    for (const auto& [id, actions] : cases) Give(id);
    OpenOn("BagTab");
    EXPECT_THAT(game.FindAll("Lock"), SizeIs(18));
    for (const auto& [id, actions] : cases) {
        Choose(id);
        EXPECT_EQ(Actions(), actions);
        EXPECT_THAT(game.TextOf("ItemInfo"), StartsWith(fmt::format("<{}>", id)));
    }
}

TEST_F(Inventory, EatingKeepsTheStackChosenUntilItIsGone) {
    Give("Meat", 3);
    Meter(Hunger) = 55;
    OpenOn("BagTab");
    Choose("Meat");
    PressTwice("Eat");
    EXPECT_EQ(Carried(), "Meat 1");
    EXPECT_TRUE(hero().GetIsCondition("FoodPoison"));

    // One unit is left for two presses. Hunger ends at 85, which is 55 plus 10 for each of the
    // three units, so the press on the vanished stack adds nothing.
    PressTwice("Eat");
    EXPECT_EQ(Carried(), "");
    EXPECT_EQ(Meter(Hunger), 85);
    EXPECT_FALSE(game.IsShown("ItemPanel"));
}

TEST_F(Inventory, MedicinesCureTheirOwnAilmentsAndADrinkLeavesItsBottle) {
    Give("Tea", 2);
    Give("Bandage");
    for (const char* ailment : {"Poison", "FoodPoison", "Laceration"})
        hero().ConditionRecord().SetCondition(ailment, 5);
    hero().SetInfection(30);
    Meter(Thirst) = 60;
    OpenOn("BagTab");

    Choose("Tea");
    Press("Eat");
    EXPECT_EQ(Meter(Thirst), 70);
    // Laceration must be the sole condition left, which proves that Tea cured both poisons and did
    // not touch the wound.
    EXPECT_THAT(hero().ConditionRecord().ConditionStatuses(),
                ElementsAre(Pointee(testing::Field(&ConditionStatus::ID, "Laceration"))));
    EXPECT_EQ(hero().Infection(), 30);

    Choose("Bandage");
    Press("Use");
    EXPECT_FALSE(hero().GetIsCondition("Laceration"));
    EXPECT_EQ(hero().Infection(), 0);
    EXPECT_EQ(Carried(), "Tea 1, EmptyBottle 1");
}

TEST_F(Inventory, ADrinkWhoseBottleFindsNoRoomIsRefusedUntouched) {
    Give("WaterBottle", 2);
    // The bag is packed with bricks, which Carried leaves out of its answer. Drinking one of two
    // bottles would keep the stack's slot and need another for the empty bottle.
    FillBag();
    Meter(Thirst) = 40;
    OpenOn("BagTab");
    Choose("WaterBottle");
    Press("Eat");
    EXPECT_TRUE(Says("BagIsFull_INFO"));
    EXPECT_EQ(Meter(Thirst), 40);
    EXPECT_EQ(Carried(), "WaterBottle 2");

    // The last unit of a stack leaves its slot to the bottle.
    Press("Dialog/Dismiss");
    CurrentGame::Bag().RemoveItemInBag("WaterBottle");
    Choose("WaterBottle");
    Press("Eat");
    EXPECT_EQ(Meter(Thirst), 70);
    EXPECT_EQ(Carried(), "EmptyBottle 1");
}

TEST_F(Inventory, EquippingSwapsWithTheChosenSlot) {
    Give("Sword", 2);
    Give("Stone");
    hero().Equipments()[0] = MakeItem("Knife");
    OpenOn("BagTab");
    Choose("Sword", 1);
    Press("Equip");
    // The Knife lands in the second Sword's place, between the other Sword and the Stone, rather
    // than at the end.
    EXPECT_EQ(Carried(), "Sword 1, Knife 1, Stone 1");
    EXPECT_EQ(Worn(), "Sword 1");
}

TEST_F(Inventory, EquippingFromAStackMovesOneUnitAndLosesNone) {
    Give("Dart", 3);
    FillBag();
    hero().Equipments()[0] = MakeItem("Knife");
    OpenOn("BagTab");
    Choose("Dart");
    // Two darts would stay in the slot, so the Knife coming off needs a slot of its own, and the
    // swap is refused as a whole.
    Press("Equip");
    EXPECT_TRUE(Says("BagIsFull_INFO"));
    EXPECT_EQ(Carried() + " / " + Worn(), "Dart 3 / Knife 1");

    Press("Dialog/Dismiss");
    CurrentGame::Bag().RemoveItemInBag("Brick");
    PressTwice("Equip");
    EXPECT_EQ(Carried() + " / " + Worn(), "Dart 2, Knife 1 / Dart 1");
}

TEST_F(Inventory, TakingOffNeedsRoomAndWorksOnce) {
    FillBag();
    hero().Equipments()[0] = MakeItem("Knife");
    OpenOn("EquipmentTab");
    const Vec2 slot = game.PointOn("WornSlots/Slot");
    game.TapAt(slot);
    Press("TakeOff");
    EXPECT_TRUE(Says("BagIsFull_INFO"));
    EXPECT_EQ(Worn(), "Knife 1");

    Press("Dialog/Dismiss");
    // Two slots are freed so that lack of room cannot be what stops the second press; the single
    // Knife shows that it did nothing.
    for (int i = 0; i < 2; ++i) CurrentGame::Bag().RemoveItemInBag("Brick");
    PressTwice("TakeOff");
    game.TapAt(slot);
    EXPECT_FALSE(game.IsShown("ItemPanel"));
    EXPECT_EQ(Carried() + " / " + Worn(), "Knife 1 / ");
}

TEST_F(Inventory, DiscardsOneUnitButNothingImportant) {
    Give("Stone", 2);
    Give("Key");
    OpenOn("BagTab");
    for (const char* id : {"Stone", "Key"}) {
        Choose(id);
        Press("Dump");
    }
    EXPECT_TRUE(Says("ImportantItem_INFO"));
    EXPECT_EQ(Carried(), "Stone 1, Key 1");

    // The key dismisses the message alone and must not close the window beneath it.
    game.PressKey(Key::PadB);
    Settle();
    EXPECT_TRUE(game.IsShown("InventoryWindow"));
}

TEST_F(Inventory, TabsWrapRoundAndTheLastOneIsRemembered) {
    Open(prefabs().CanvasInventoryPrefab);
    EXPECT_THAT(game.FindAll("Cards/Card"), SizeIs(7));
    // From the card tab, a step left wraps to equipment. The first step right wraps back to the
    // cards and the second reaches the bag, the tab on which the next window must open.
    game.PressKey(Key::PadLB);
    EXPECT_TRUE(game.IsShown("EquipmentPage"));
    game.PressKey(Key::PadRB);
    game.PressKey(Key::PadRB);
    game.PressKey(Key::PadB);
    game.WaitUntilGone("InventoryWindow");

    Open(prefabs().CanvasInventoryPrefab);
    EXPECT_TRUE(game.IsShown("BagPage"));
    EXPECT_FALSE(game.IsShown("CardPage"));
}

TEST_F(Inventory, ATapEnlargesACardAndADragDoesNot) {
    hero().DeckRecord().AddSkillList("Kick", 12, false);
    Open(prefabs().CanvasInventoryPrefab);
    const Vec2 card = game.PointOn(*game.FindAll("Cards/Card")[6]);
    game.Drag(card, card + Vec2(0, 500));
    EXPECT_FALSE(game.IsShown("BigCard"));

    game.Wait(2);
    Press("Cards/Card");
    EXPECT_TRUE(game.IsShown("BigCard"));
    Press("CardInfo/Dismiss");
    EXPECT_FALSE(game.IsShown("BigCard"));
}

TEST_F(Inventory, AFigureExplainsItselfWhileItIsHeld) {
    OpenOn("EquipmentTab");
    EXPECT_EQ(game.TextOf("Melee/Value"), "1");
    game.PointerDown(game.PointOn("Vitality"));
    EXPECT_THAT(game.TextOf("HelpBubble"), HasSubstr("life"));
    game.PointerUp();
    EXPECT_FALSE(game.IsShown("HelpBubble"));
}

}  // namespace
}  // namespace cinder
