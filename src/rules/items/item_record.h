#pragma once

#include "rules/items/item_params.h"

namespace cinder {

// Stacks are shared by identity: equipping moves the very record, and a loot window lowers the stacks on the map.
using ItemPtr = std::shared_ptr<ItemRecord>;
using ItemList = std::vector<ItemPtr>;
// A saved list that a loot window works on in place: a cell's finds, an event's reward. Null for none.
using SharedItemList = std::shared_ptr<ItemList>;

// One stack of one kind of item, wherever it lies. A stack whose item the table lacks (a newer sheet may have removed
// it) reads as empty: no units, no weight, no name.
class ItemRecord {
public:
    std::string ID;

    ItemRecord() = default;
    ItemRecord(std::string id, int stack);

    // Null when the table lacks the item.
    const cinder::ItemParams* ItemParams() const;
    const std::string& Name() const;
    const std::string& Info() const;
    const Sprite& Icon() const;

    // Tells one bag slot's stack from another of the same item.
    std::string UUID() const;
    // The order of acquisition; -1 until the stack is placed in the bag.
    int Index() const { return _index; }
    // Numbers a stack that has no number yet. Returns the next free number.
    int SetIndex(int index);

    int Stack() const { return ItemParams() ? _stack : 0; }
    void SetStack(int stack) { _stack = stack; }
    void IncreaseStack(int stack) { _stack += stack; }
    // Never below 0.
    void DecreaseStack();
    float Weight() const { return ItemParams() ? _weight : 0; }

    // The recipe: one item ID for each unit, the same as new stacks, and where it is made.
    const std::vector<std::string>& Materials() const;
    ItemList GetMaterialRecords() const;
    FacilityCode Facility() const;

    CINDER_FIELDS(ID, _index, _stack, _freshness, _weight);

private:
    const cinder::ItemParams& RowOrBlank() const;

    int _index = -1;
    int _stack = 0;
    int _freshness = 0;
    float _weight = 0;
};

inline ItemPtr MakeItem(std::string id, int stack = 1) {
    return std::make_shared<ItemRecord>(std::move(id), stack);
}

// The table row of what a bag or equipment slot holds. Null for an empty slot: one that holds no record, or a record
// whose ID is empty or unknown.
inline const ItemParams* ItemIn(const ItemPtr& slot) {
    return slot ? slot->ItemParams() : nullptr;
}

// The first record of that item, whatever its stack. Empty slots are passed over.
ItemRecord* FindItem(std::span<const ItemPtr> slots, std::string_view id);

// One new stack for each item of a list of single units, in order of first appearance.
ItemList StackUnits(const std::vector<std::string>& ids);

// Whether every entry is a record, as in all lists but those of slots.
bool HasNoGaps(const ItemList& items);

}  // namespace cinder
