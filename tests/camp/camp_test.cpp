/*
 * Sets up the camp for the window tests and gives them hands and eyes. The constructor swaps in a
 * small item table, empties the bag and places the party on an active cell. The helpers then fill
 * the bag, open windows, tap by path or by item, and print what is carried or worn as short text.
 * Actions on windows end in a short wait, so that checks see them at rest.
 */
#include "camp/camp_test.h"

#include "camp/craft/craft_slot_controller.h"
#include "camp/items/item_slot_controller.h"
#include "core/windows/canvas_base_controller.h"
#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "rules/sheets/localize_data.h"
#include "support/rules/item_printing.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

// A recipe with Facility -1 is offered in more than one place: Knife shows at the anvil and in the
// inventory, Sword with 3 only at the anvil. A material named twice is needed twice, as the two
// WaterBottle of IronIngot are. Changing a stack size or a recipe shifts the slot counts that the
// crafting tests rely on.
constexpr std::string_view ITEMS = R"(
    ID,Name1,Category,Stack,Slot,Grade1,Facility,Material0,Material1,Material2,Food,Water,Skill,Poison,Bottle,Important,Node,Rnd,FloorMax
    Brick,Brick,Material,1,-1
    Stone,Stone,Material,5,-1,,,,,,,,,,,,Junk,1,-1
    Cloth,Cloth,Material,5,-1,,,,,,,,,,,,Junk,1,-1
    Bone,Bone,Material,5,-1,,,,,,,,,,,,Junk,1,-1
    Oil,Oil,Material,5,-1,,,,,,,,,,,,Junk,1,-1
    Key,Key,Material,1,-1,,,,,,,,,,,true
    Flint01,Flint,Material,5,-1
    EmptyBottle,Empty Bottle,Material,5,-1
    WaterBottle,Water Bottle,Food,5,-1,,,,,,0,30,,,true
    Meat,Meat,Food,5,-1,,,,,,10,0,,100
    Roast,Roast,Food,5,-1,,0,Meat,,,20
    Tea,Tea,Food,5,-1,,,,,,0,10,Poison,,true
    Bandage,Bandage,Food,5,-1,,-1,Cloth,,,,,Laceration
    Torch,Torch,Material,1,-1,,-1,Oil
    Fuel,Fuel,Material,1,-1,,-1,Oil
    Pouch01,Pouch,Material,1,-1,,-1,Cloth
    Needle,Needle,Material,5,-1,,-1,Bone,Bow
    IronIngot,Iron,Material,5,-1,,2,Stone,WaterBottle,WaterBottle
    Knife,Knife,Weapon,1,0,1,-1,Stone
    Dart,Dart,Weapon,5,0,1
    Sword,Sword,Weapon,1,0,2,3,Stone,Stone
    Bow,Bow,Weapon,1,2,1)";

}  // namespace

CampTest::CampTest(GameOptions options) : game(std::move(options)) {
    game.OpenStage();
    ItemData::Replace({}, Sheet(ITEMS));
    CurrentGame::Bag().InitBag();
    ICampSite::Current = &site;
    CurrentGame::Play().TutorialList = MembersOf<TutorialType>();
    CurrentGame::Dungeon().InitRecord(*DungeonData::Instance().GetDungeonParams(0, RootEventCode::A));
    CurrentGame::Dungeon().SetCurrentGrid(HERE);
    map().SetGridActive(HERE, true);
}

CampTest::~CampTest() {
    // Fails a test whose game logged an error, even if its own checks passed. The game is still
    // alive here, since members are destroyed after this body.
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

void CampTest::Give(const std::string& id, int units) {
    // Units go in one by one, so they pile up in stacks as far as the table allows. A failed
    // assertion leaves only this method, and the test runs on but counts as failed.
    for (int i = 0; i < units; ++i) ASSERT_TRUE(CurrentGame::Bag().AddInBag(ItemRecord(id, 1), BagRecord::SILENT));
}

void CampTest::FillBag() {
    // Bricks do not stack, so each takes a slot of its own until the bag refuses one.
    while (CurrentGame::Bag().AddInBag(ItemRecord("Brick", 1), BagRecord::SILENT)) {
    }
}

std::string CampTest::Carried() {
    // Works on a copy of the slots, so blanking the bricks leaves the bag itself as it was.
    BagRecord::Slots slots = CurrentGame::Bag().BagSlots();
    std::ranges::replace_if(
        slots, [](const ItemPtr& slot) { return slot && slot->ID == "Brick"; }, nullptr);
    return StacksOf(slots);
}

std::string CampTest::Worn() {
    return StacksOf(hero().Equipments());
}

void CampTest::Open(const Prefab& window) {
    Instantiate<CanvasBaseController>(window).Open();
    Settle();
}

void CampTest::Press(std::string_view path) {
    game.Press(path);
    Settle();
}

void CampTest::PressTwice(std::string_view path) {
    // The place is looked up once, before the first tap. The second tap lands there even if the
    // button has gone or something else has taken its place.
    const Vec2 place = game.PointOn(path);
    game.TapAt(place);
    game.TapAt(place);
    Settle();
}

void CampTest::Choose(std::string_view id, int nth) {
    const auto tapIfChosen = [&](const Object& object, const ItemPtr& item) {
        // Only slots with the right item count down: with nth at 1, the first match is passed over
        // and the second is tapped. The count runs on from the recipes into the slots.
        if (!item || item->ID != id || nth-- > 0) return false;
        game.Tap(object);
        game.Step();
        return true;
    };
    for (const Object* row : game.FindAll("Recipe")) {
        if (tapIfChosen(*row, row->GetComponent<CraftSlotController>()->CraftRecord())) return;
    }
    for (const Object* slot : game.FindAll("Slot")) {
        if (tapIfChosen(*slot, slot->GetComponent<ItemSlotController>()->ItemRecord())) return;
    }
    throw std::runtime_error(fmt::format("{} is not on show", id));
}

bool CampTest::Says(std::string_view key, const std::vector<std::string>& arguments) const {
    const std::string text = LocalizeData::GetLocalize(key, arguments);
    // The placeholder text never counts as a match, so a key without a text cannot pass. The
    // message is looked up only once a dialog is known to be there.
    return text != "*****" && game.IsShown("Dialog") &&
           game.Find("Dialog/Message").GetComponent<Text>()->GetText() == text;
}

}  // namespace cinder
