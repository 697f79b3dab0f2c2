/*
 * Checks the item table and the bag that carries its items. The table tests load rows as YAML or
 * as sheet text, then read back fields, row order and complaints. The Bag fixture loads a small
 * table, starts a new game on it and works on the one bag that CurrentGame holds, so each step of
 * a test builds on the slots left by the step before. Popups are observed through the recorded
 * links.
 */
#include "rules/items/item_data.h"
#include "support/rules/item_printing.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using namespace testing;
using ItemTable = RulesTest;

std::vector<std::string> IdsOf(const std::vector<const ItemParams*>& rows) {
    std::vector<std::string> ids;
    for (const ItemParams* row : rows) ids.push_back(row->ID());
    return ids;
}

TEST_F(ItemTable, ReadsEveryColumnIntoItsOwnField) {
    // The numeric cells run from 1 to 15 in column order, so two columns that were swapped would
    // show as two numbers out of place.
    const ItemData& table = UseTable<ItemData>(
        "",
        "ID,Name0,Name1,Info0,Info1,Category,Stack,Rnd,Important,InitBag,"
        "Slot,Grade1,Warm,Weight,Spec0,Spec7,SP,DP,Food,Water,Freshness,Spoil,Poison,Bottle,Grade2,Skill\n"
        "Odd,名,Name,文,Text,Armor,1,2,true,false,3,4,5,6,7,8,9,10,11,12,13,Dust,14,true,15,Cure");
    const ItemParams& item = *table.FindItemSLotAndGrade(3, 4);
    const EquipmentElement& gear = item.EquipmentElement;
    const FoodElement& food = item.FoodElement;
    EXPECT_THAT((std::vector{item.Stack(), item.Random(), gear.Slot(), gear.Grade(), gear.Warm(), gear.Weight(),
                             gear.Specs()[0], gear.Specs()[7], gear.SP(), gear.DP(), food.Food(), food.Water(),
                             food.Freshness(), food.Poison(), item.CraftElement.Grade()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    EXPECT_THAT((std::vector{item.Name(), item.Info(), food.Spoil(), item.UseElement.Skill()}),
                ElementsAre("Name", "Text", "Dust", "Cure"));
    EXPECT_TRUE(item.IsImportant() && !item.InitBag() && food.Bottle());
    // The same row object now answers in the other language, so the text is chosen on each read
    // and not at import.
    Switches("localizeCode: Japanese");
    EXPECT_EQ(item.Name() + item.Info(), "名文");
}

TEST_F(ItemTable, BecomesTheSheetsRowsAndKeepsTheirIcons) {
    ItemData& table = UseTable<ItemData>("[{id: A, icon: a}, {id: Gone}, {id: B}]");
    // The blank row is skipped, and a category may be given by name or by number. A row that the
    // sheet lacks goes, while one that it keeps holds on to its icon, which no column supplies.
    ASSERT_TRUE(table.ImportData(Sheet("ID,Category\n B,Food\n ,\n New,2\n A,Food")));
    EXPECT_THAT(IdsOf(table.ItemParamsList()), ElementsAre("B", "New", "A"));
    EXPECT_EQ(table.GetItemParams("A")->Icon(), Sprite("a"));
    EXPECT_EQ(table.GetItemParams("Gone"), nullptr);
}

TEST_F(ItemTable, AMalformedRowEndsTheImportAndRemovesNothing) {
    ItemData& table = UseTable<ItemData>("[{id: A}, {id: Unlisted}]");
    // Rows are applied as they are read: A already has its new stack of 7 when "Fod" stops the
    // import, and Later is not reached. Removal of unlisted rows has to wait for a complete
    // import, so Unlisted survives.
    EXPECT_FALSE(table.ImportData(Sheet("ID,Category,Stack\n A,Food,7\n Bad,Fod,1\n Later,Food,1")));
    EXPECT_THAT(IdsOf(table.ItemParamsList()), ElementsAre("A", "Unlisted"));
    EXPECT_EQ(table.GetItemParams("A")->Stack(), 7);
    EXPECT_THAT(complaints, ElementsAre(AllOf(HasSubstr("Sheet Item"), HasSubstr("row 2"), HasSubstr("Category"))));
}

TEST_F(ItemTable, ListsRecipesByFacilityAndFindsByFloor) {
    // A floor bound of -1 is open: Shallow is found up to floor 2 and Deep from floor 3 on.
    // Second, with 2 and 2, is found on floor 2 alone.
    const ItemData& table =
        UseTable<ItemData>("", R"(ID,Category,Node,FloorMin,FloorMax,Facility,Material0,Material1,Material2
        Deep,0,Junk,3,-1,-1
        Shallow,0,Junk,-1,2,,Deep
        Second,0,Junk,2,2,-1,Deep,Weed,Deep
        Weed,0,Grass,9,9,3,,Deep)");
    EXPECT_EQ(StacksOf(table.GetJunkList(1)), "Shallow 1");
    EXPECT_EQ(StacksOf(table.GetJunkList(2)), "Shallow 1, Second 1");
    EXPECT_EQ(StacksOf(table.GetJunkList(3)), "Deep 1");
    EXPECT_EQ(StacksOf(table.GetGrassList()), "Weed 1");
    // Materials are summed by id, so Deep, Weed, Deep becomes two entries.
    EXPECT_EQ(StacksOf(ItemRecord("Second", 1).GetMaterialRecords()), "Deep 2, Weed 1");

    // Facility -1 needs no facility, so Second is listed everywhere. The empty facility cell of
    // Shallow reads as the bonfire. Deep has no materials and is no recipe, even with isFullCraft,
    // which ignores the facility.
    EXPECT_THAT(IdsOf(table.GetCraftList(FacilityCode::None)), ElementsAre("Second"));
    EXPECT_THAT(IdsOf(table.GetCraftList(FacilityCode::Bonfire)), ElementsAre("Shallow", "Second"));
    Switches("isFullCraft: true");
    EXPECT_THAT(IdsOf(table.GetCraftList(FacilityCode::None)), ElementsAre("Shallow", "Second", "Weed"));
}

class Bag : public RulesTest {
protected:
    Bag() {
        // The table goes in before the new game starts, and the tests count on its numbers: stacks
        // of 5, meat that lasts 3, and a knife made of two stones.
        UseTable<ItemData>("", R"(ID,Category,Stack,Slot,Grade1,Freshness,Spoil,Material0,Material1
            Stone,0,5,-1
            Meat,0,5,-1,0,3,Rot
            Rot,0,5,-1
            Brick,0,1,-1
            Knife,0,1,0,1,0,,Stone,Stone
            Sword,0,1,0,2
            Hat,0,1,4,9)");
        NewGame();
    }

    static BagRecord& bag() { return CurrentGame::Bag(); }
    static std::string Contents() { return StacksOf(bag().BagSlots()); }
    static void Add(const char* id, int units = 1) {
        // The record says 9, yet each call adds a single unit, which is why the loop runs once per
        // unit. A failed ASSERT_TRUE leaves only this helper, not the calling test.
        for (int i = 0; i < units; ++i) ASSERT_TRUE(bag().AddInBag(ItemRecord(id, 9), BagRecord::SILENT));
    }
    static void FillUp() {
        // Bricks stack to 1, so each one takes a whole slot and the loop ends at the first
        // refusal.
        while (bag().AddInBag(ItemRecord("Brick", 1), BagRecord::SILENT)) {
        }
    }
};

TEST_F(Bag, GrowsByPouchesAndTheUpgradeUpToThirtySlots) {
    EXPECT_EQ(bag().BagSize(), 12);
    for (int pouch : {0, 1, 2}) bag().LevelUpBag(pouch);
    CurrentGame::Play().IncreasePowerup(9);
    EXPECT_EQ(bag().BagSize(), 21);
    for (int i = 0; i < 5; ++i) CurrentGame::Play().IncreasePowerup(9);
    EXPECT_EQ(bag().BagSize(), 30);
}

TEST_F(Bag, AddsOneUnitAtATimeAndTakesFromTheSmallestStack) {
    Add("Stone", 7);
    EXPECT_EQ(Contents(), "Stone 5, Stone 2");
    // One stack has to hold the whole amount: there are 7 stones as 5 and 2, and asking for 6
    // fails.
    EXPECT_TRUE(bag().GetIsItem("Stone", 5));
    EXPECT_FALSE(bag().GetIsItem("Stone", 6));

    bag().RemoveItemInBag("Stone");
    // The id is read from the very slot that this call empties.
    bag().RemoveItemInBag(bag().BagSlots()[1]->ID);
    EXPECT_EQ(Contents(), "Stone 5");

    Add("Stone");
    // A UUID is the id followed by a running number. The first two stacks were 0 and 1, so the new
    // one in slot 1 gets 2 and does not inherit the number of the stack that was there.
    bag().RemoveItemInBagByUUID("Stone0");
    EXPECT_EQ(bag().GetBagSlotNo("Stone"), 1);
    EXPECT_EQ(bag().BagSlots()[1]->UUID(), "Stone2");
    EXPECT_THAT(links.Take("SetPopup"), IsEmpty());
}

TEST_F(Bag, WhenFullRefusesWithoutAPopupOrAFreshnessEntry) {
    FillUp();
    EXPECT_FALSE(bag().AddInBag(ItemRecord("Meat", 1), BagRecord::WITH_POPUP));
    // An entry left by the refused meat would drop from 3 to 1 here and spoil at the second call
    // below. The meat that does get in only falls to 1 by then.
    bag().DownFreshness(2);

    bag().BagSlots()[4]->SetStack(0);
    EXPECT_TRUE(bag().AddInBag(ItemRecord("Meat", 1), BagRecord::WITH_POPUP));
    bag().DownFreshness(2);
    EXPECT_EQ(bag().GetBagSlotNo("Meat"), 4);
    EXPECT_THAT(links.Take("SetPopup"), ElementsAre("SetPopup Meat"));
}

TEST_F(Bag, CountsWhatIsWornAndFallsBackOnIt) {
    auto& worn = CurrentGame::Hero().Equipments();
    worn[0] = MakeItem("Knife");
    Add("Hat");
    // The knife is worn and the hat is in the bag, and both count as owned.
    EXPECT_TRUE(bag().GetIsItemList({MakeItem("Knife"), MakeItem("Hat")}));
    EXPECT_TRUE(bag().GetIsEquipmentBetter(ItemRecord("Knife", 1)));
    // Only gear for the same slot is compared: the hat has grade 9 but belongs to slot 4, and the
    // worn knife has grade 1 against the sword's 2. Equal grade is enough, as the knife shows.
    EXPECT_FALSE(bag().GetIsEquipmentBetter(ItemRecord("Sword", 1)));
    Add("Sword");
    EXPECT_TRUE(bag().GetIsEquipmentBetter(ItemRecord("Sword", 1)));

    bag().RemoveItemInBag("Knife");
    EXPECT_FALSE(bag().ExistInBag("Knife"));
}

TEST_F(Bag, HasRoomForACraftThatEmptiesASlot) {
    Add("Stone", 3);
    FillUp();
    // A knife uses two of the three stones, so one stays and no slot comes free. Another stone
    // fits on the stack of 3, and with two stones left the craft empties their slot.
    EXPECT_FALSE(bag().GetIsEmptySlotAfterCraft(ItemRecord("Knife", 1)));
    EXPECT_TRUE(bag().GetIsEmptySlotAfterCraft(ItemRecord("Stone", 1)));
    bag().RemoveItemInBag("Stone");
    EXPECT_TRUE(bag().GetIsEmptySlotAfterCraft(ItemRecord("Knife", 1)));
}

TEST_F(Bag, FoodSpoilsUnitByUnitAndTheOldestIsUsedFirst) {
    Add("Meat", 3);
    bag().DownFreshness(1);
    Add("Meat");
    // The units stand at 2, 2, 2 and 3. One of the older ones goes, so the next two calls bring
    // the rest to 1, 1, 2 and then 0, 0, 1: two spoil, each with its own popup.
    bag().RemoveItemInBag("Meat");
    bag().DownFreshness(1);
    EXPECT_EQ(Contents(), "Meat 3");
    bag().DownFreshness(1);
    EXPECT_EQ(Contents(), "Meat 1, Rot 2");
    EXPECT_THAT(links.Take("SetPopup"), ElementsAre("SetPopup Rot", "SetPopup Rot"));
    bag().DownFreshness(1);
    EXPECT_EQ(Contents(), "Rot 3");
}

TEST_F(Bag, AnItemThatTheTableHasLostReadsAsEmpty) {
    Add("Meat");
    FillUp();
    // The bag still holds meat in slot 0 while its row is gone. The slot then reads as empty,
    // ageing it by its full 3 does no harm, and the next new item may take it.
    ItemData::Instance().ImportData(Sheet("ID,Category,Stack\n Stone,0,5\n Brick,0,1"));

    EXPECT_FALSE(bag().ExistInBag("Meat"));
    EXPECT_FALSE(bag().GetIsItemList({MakeItem("Meat")}));
    EXPECT_EQ(bag().BagSlots()[0]->Name(), "");
    EXPECT_EQ(CurrentGame::Play().FindFault(), std::nullopt);
    bag().DownFreshness(3);
    Add("Stone");
    EXPECT_EQ(bag().GetBagSlotNo("Stone"), 0);
}

}  // namespace
}  // namespace cinder
