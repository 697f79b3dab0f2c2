/*
 * Keeps the hero's item stacks and, in a separate list, the freshness of single units of food.
 * AddInBag records freshness through Gain, and RemoveItemInBag drops the stalest entry of the same
 * ID along with the unit. DownFreshness ages the entries and replaces spoiled units through those
 * same two paths. Several lookups go on to the current hero's equipment.
 */
#include "rules/items/bag_record.h"

#include <algorithm>

#include "rules/items/item_data.h"
#include "rules/run/current_game.h"
#include "rules/run/powerup_record.h"
#include "rules/units/arithmetic.h"
#include "rules/units/hero_record.h"

namespace cinder {
namespace {

bool Holds(const ItemPtr& slot, std::string_view id) {
    // The item must also be in the item table, which HasRoomFor relies on when it reads the stack
    // limit.
    return slot && slot->ID == id && ItemIn(slot);
}

bool HasRoomFor(const ItemPtr& slot, std::string_view id) {
    return Holds(slot, id) && slot->Stack() < slot->ItemParams()->Stack();
}

// The first of the entries that pass the test and have the least value.
template <class Range, class Test, class Value>
auto FindLeast(Range& range, Test test, Value value) {
    auto least = range.end();
    for (auto entry = range.begin(); entry != range.end(); ++entry) {
        // The comparison is strict, so the first of equal entries wins: for the values 3, 1, 1
        // this finds the second entry. When nothing passes the test, the result is the end of the
        // range.
        if (test(*entry) && (least == range.end() || std::invoke(value, *entry) < std::invoke(value, *least))) {
            least = entry;
        }
    }
    return least;
}

}  // namespace

int BagRecord::BagLevel1() const {
    // The upgrade is added on each read and is not part of the stored level.
    return _bagLevel1 + CurrentGame::Powerup(PowerupNo::BAG);
}

int BagRecord::BagSize() const {
    // A new bag without upgrades has level 4 and so 12 slots. The cap of 10 levels gives 30,
    // exactly MAX_ITEMSLOT, so taking the first BagSize() slots never runs past the array.
    return std::min(_bagLevel + BagLevel1() + _bagLevel2, BAG_MAXLEVEL) * BAG_SIZELEVEL;
}

void BagRecord::LevelUpBag(int index) {
    if (index == 0) ++_bagLevel1;
    if (index == 1) ++_bagLevel2;
}

bool BagRecord::AddInBag(const ItemRecord& itemRecord, int addType) {
    // Gain reads the item's table entry without a check of its own, so an unknown item has to be
    // refused here.
    if (!itemRecord.ItemParams()) return false;
    const std::span usable = std::span(_bagSlots).first(BagSize());

    // A stack of 0 units is passed over here because the search below treats its slot as free.
    const auto open = std::ranges::find_if(
        usable, [&](const ItemPtr& slot) { return HasRoomFor(slot, itemRecord.ID) && slot->Stack() > 0; });
    if (open != usable.end()) {
        Gain(itemRecord, addType);
        (*open)->IncreaseStack(1);
        return true;
    }

    const auto free = std::ranges::find_if(usable, [](const ItemPtr& slot) { return !slot || slot->Stack() == 0; });
    if (free == usable.end()) return false;
    Gain(itemRecord, addType);
    *free = MakeItem(itemRecord.ID);
    // Only a new stack takes a number; a unit that joins an existing stack leaves the counter
    // alone.
    _bagNumber = (*free)->SetIndex(_bagNumber);
    return true;
}

void BagRecord::Gain(const ItemRecord& itemRecord, int addType) {
    if (const auto& popups = CurrentGame::Links().popups; popups && addType != SILENT) popups->SetPopup(itemRecord);
    const int freshness = itemRecord.ItemParams()->FoodElement.Freshness();
    // Items that never spoil get no entry, so the list holds perishable units only.
    if (freshness > 0) _freshnessStatuses.emplace_back(itemRecord.ID, freshness);
}

// The ID is taken by value, since callers pass that of the very record which this may free.
void BagRecord::RemoveItemInBag(std::string id) {
    // Searches all slots, not just the usable ones. With stacks of 5 and 2, the unit comes from
    // the stack of 2, which empties slots sooner.
    const auto smallest = FindLeast(
        _bagSlots, [&](const ItemPtr& slot) { return Holds(slot, id) && slot->Stack() > 0; }, &ItemRecord::Stack);
    if (smallest == _bagSlots.end()) {
        for (ItemPtr& worn : CurrentGame::Hero().Equipments()) {
            if (Holds(worn, id)) worn = nullptr;
        }
        return;
    }
    (*smallest)->DecreaseStack();
    // Clearing the slot may free the record, so nothing below may read it.
    if ((*smallest)->Stack() == 0) *smallest = nullptr;
    DropStalestEntry(id);
}

void BagRecord::DropStalestEntry(std::string_view id) {
    const auto stalest = FindLeast(
        _freshnessStatuses, [&](const FreshnessStatus& unit) { return unit.ID() == id; }, &FreshnessStatus::Freshness);
    // Items that do not spoil have no entry, and then nothing is erased.
    if (stalest != _freshnessStatuses.end()) _freshnessStatuses.erase(stalest);
}

void BagRecord::RemoveItemInBagByUUID(std::string_view uuid) {
    const auto found =
        std::ranges::find_if(_bagSlots, [&](const ItemPtr& slot) { return slot && slot->UUID() == uuid; });
    if (found != _bagSlots.end()) *found = nullptr;
}

void BagRecord::DownFreshness(int time) {
    // Spoiling adds and erases freshness entries, which would invalidate the loop over them, so
    // the IDs are gathered first and handled afterwards.
    std::vector<std::string> spoiled;
    for (FreshnessStatus& unit : _freshnessStatuses) {
        unit.SetFreshness(Minus(unit.Freshness(), time));
        if (unit.Freshness() <= 0) spoiled.push_back(unit.ID());
    }
    for (const std::string& id : spoiled) Spoil(id);
    // Clears spent entries that Spoil left behind, such as those whose item is no longer carried.
    // Entries just added for spoiled items start above 0 and stay.
    std::erase_if(_freshnessStatuses, [](const FreshnessStatus& unit) { return unit.Freshness() <= 0; });
}

void BagRecord::Spoil(const std::string& id) {
    if (!ExistInBag(id)) return;
    // This text belongs to the item table, not to the carried record, so it outlives the removal
    // on the next line.
    const std::string& remains = ItemData::Instance().GetItemParams(id)->FoodElement.Spoil();
    // Removing comes before adding, so that the last unit of a stack can free the slot its remains
    // need.
    RemoveItemInBag(id);
    if (!remains.empty()) AddInBag(ItemRecord(remains, 1), WITH_POPUP);
}

const ItemRecord* BagRecord::FindCarried(std::string_view id) const {
    const ItemRecord* inBag = FindItem(_bagSlots, id);
    return inBag ? inBag : FindItem(CurrentGame::Hero().Equipments(), id);
}

int BagRecord::GetBagSlotNo(std::string_view id) const {
    const auto found = std::ranges::find_if(_bagSlots, [&](const ItemPtr& slot) { return Holds(slot, id); });
    return found == _bagSlots.end() ? -1 : static_cast<int>(found - _bagSlots.begin());
}

bool BagRecord::GetIsItem(std::string_view id, int num) const {
    const ItemRecord* carried = FindCarried(id);
    // An item that is not carried counts as 0 units, so a request for 0 succeeds.
    return (carried ? carried->Stack() : 0) >= num;
}

bool BagRecord::GetIsItemList(const ItemList& itemRecords) const {
    // An item that the table lacks asks for 0 units, and must not pass as a material that is always at hand.
    return std::ranges::all_of(itemRecords,
                               [&](const ItemPtr& item) { return ItemIn(item) && GetIsItem(item->ID, item->Stack()); });
}

bool BagRecord::GetIsEquipmentBetter(const ItemRecord& itemRecord) const {
    const ItemParams* item = itemRecord.ItemParams();
    if (!item || item->EquipmentElement.Slot() < 0) return false;
    const int slotNo = item->EquipmentElement.Slot();
    const auto isAsGood = [&](const ItemPtr& slot) {
        return ItemIn(slot) && ItemIn(slot)->EquipmentElement.Grade() >= item->EquipmentElement.Grade();
    };

    const auto& worn = CurrentGame::Hero().Equipments();
    // Worn items are indexed by slot number, so only the bag search below has to compare slots.
    if (slotNo < std::ssize(worn) && isAsGood(worn[slotNo])) return true;
    return std::ranges::any_of(_bagSlots, [&](const ItemPtr& slot) {
        return isAsGood(slot) && ItemIn(slot)->EquipmentElement.Slot() == slotNo;
    });
}

bool BagRecord::GetIsEmptySlotAfterCraft(const ItemRecord& craftRecord) const {
    const ItemList materials = craftRecord.GetMaterialRecords();
    return std::ranges::any_of(std::span(_bagSlots).first(BagSize()), [&](const ItemPtr& slot) {
        // A slot offers room if it is empty or already holds an unfilled stack of the crafted
        // item.
        if (!ItemIn(slot) || HasRoomFor(slot, craftRecord.ID)) return true;
        const ItemRecord* consumed = FindItem(materials, slot->ID);
        // Otherwise the recipe must use up the whole stack: with 3 units needed, a stack of 3
        // frees its slot, but a stack of 4 keeps 1 unit and does not.
        return consumed && slot->Stack() <= consumed->Stack();
    });
}

bool BagRecord::IsSound() const {
    // Each level is bounded by itself. Their sum may exceed the maximum, since BagSize caps it.
    return std::ranges::all_of(std::array{_bagLevel, _bagLevel1, _bagLevel2},
                               [](int level) { return level >= 0 && level <= BAG_MAXLEVEL; });
}

}  // namespace cinder
