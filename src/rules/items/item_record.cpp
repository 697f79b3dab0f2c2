/*
 * Keeps one stack's own numbers and fetches the rest from the item table by ID on every call, so a
 * record stores no pointer to its row. The getters for table values go through RowOrBlank, which
 * lets them answer for an ID that the table lacks. The free functions search and build lists of
 * such records.
 */
#include "rules/items/item_record.h"

#include "rules/items/item_data.h"

namespace cinder {

ItemRecord::ItemRecord(std::string id, int stack) : ID(std::move(id)) {
    const cinder::ItemParams* params = ItemParams();
    if (!params) return;
    _stack = stack;
    _freshness = params->FoodElement.Freshness();
    _weight = static_cast<float>(params->EquipmentElement.Weight());
}

const ItemParams* ItemRecord::ItemParams() const {
    return ItemData::Instance().GetItemParams(ID);
}

const ItemParams& ItemRecord::RowOrBlank() const {
    // Static, because callers get references into it that must outlive this call.
    static const cinder::ItemParams blank;
    const cinder::ItemParams* params = ItemParams();
    return params ? *params : blank;
}

const std::string& ItemRecord::Name() const {
    return RowOrBlank().Name();
}

const std::string& ItemRecord::Info() const {
    return RowOrBlank().Info();
}

const Sprite& ItemRecord::Icon() const {
    return RowOrBlank().Icon();
}

std::string ItemRecord::UUID() const {
    return ID + std::to_string(_index);
}

int ItemRecord::SetIndex(int index) {
    // A numbered stack keeps its number and hands the offer back unused: offered 7 it returns 7,
    // while an unnumbered one takes 7 and returns 8.
    if (_index != -1) return index;
    _index = index;
    return index + 1;
}

void ItemRecord::DecreaseStack() {
    // Raising to 1 first keeps an empty stack at 0: 3 becomes 2, and 0 stays 0.
    _stack = std::max(_stack, 1) - 1;
}

const std::vector<std::string>& ItemRecord::Materials() const {
    return RowOrBlank().CraftElement.Materilas();
}

ItemList ItemRecord::GetMaterialRecords() const {
    return RowOrBlank().CraftElement.GetMaterial();
}

FacilityCode ItemRecord::Facility() const {
    return RowOrBlank().CraftElement.FacilityCode();
}

ItemRecord* FindItem(std::span<const ItemPtr> slots, std::string_view id) {
    for (const ItemPtr& slot : slots) {
        if (slot && slot->ID == id && ItemIn(slot)) return slot.get();
    }
    return nullptr;
}

ItemList StackUnits(const std::vector<std::string>& ids) {
    ItemList stacks;
    for (const std::string& id : ids) {
        // The search runs over the result so far, so the IDs a, b, a give a stack of two a and one
        // of b.
        if (ItemRecord* stack = FindItem(stacks, id)) {
            stack->IncreaseStack(1);
        } else {
            stacks.push_back(MakeItem(id));
        }
    }
    return stacks;
}

bool HasNoGaps(const ItemList& items) {
    return std::ranges::find(items, nullptr) == items.end();
}

}  // namespace cinder
