/*
 * Fills the item table from the sheet and selects items from it for crafting, loot and the start
 * bag. During an import, ImportRow updates or adds one entry per row, and FinishImport then
 * removes entries the sheet lacks and restores the sheet's order. The loot lists are built anew on
 * each call, so callers may change their stacks without touching the table.
 */
#include "rules/items/item_data.h"

#include "engine/base/log.h"
#include "rules/sheets/system_data.h"

namespace cinder {
namespace {

EquipmentElement ReadEquipment(const SheetRow& row) {
    EquipmentElement::SpecBonuses specs;
    for (size_t i = 0; i < specs.size(); ++i) specs[i] = row.Int(fmt::format("Spec{}", i));
    // The constructor takes DP before SP, the reverse of the order in which the class declares
    // those fields. Both are plain integers, so the compiler would not notice a swap.
    return {row.Int("Slot"), row.Int("Grade1"), row.Int("Warm"), row.Int("Weight"),
            specs,           row.Int("DP"),     row.Int("SP")};
}

FoodElement ReadFood(const SheetRow& row) {
    return {row.Int("Food"),   row.Int("Water"),  row.Int("Freshness"),
            row.Text("Spoil"), row.Int("Poison"), row.Bool("Bottle")};
}

CraftElement ReadCraft(const SheetRow& row) {
    // The Facility column holds the enum's number, so -1 means None and 2 means Forge.
    return {row.Int("Craft"), static_cast<FacilityCode>(row.Int("Facility")), row.Text("Tool"), row.Int("Grade2"),
            row.All("Material")};
}

bool IsFoundOn(const ItemParams& item, int floor) {
    // Both ends are inclusive: {3, 6} admits floors 3 to 6, and {3, -1} admits every floor from 3
    // up.
    const auto [lowest, highest] = item.DropFloors();
    if (lowest >= 0 && floor < lowest) {
        Log::Message("現在のフロアが出現最小フロアより小さい場合はスキップ: {}", item.ID());
        return false;
    }
    if (highest >= 0 && floor > highest) {
        Log::Message("現在のフロアが出現最大フロアより大きい場合はスキップ: {}", item.ID());
        return false;
    }
    return true;
}

}  // namespace

void ItemData::ReadAsset(const Node& asset) {
    _itemParamsList.Read(asset);
}

const ItemParams* ItemData::FindItemSLotAndGrade(int slot, int grade) const {
    for (const ItemParams* item : ItemParamsList()) {
        // If several items share a slot and grade, the first in table order is returned.
        if (item->EquipmentElement.Slot() == slot && item->EquipmentElement.Grade() == grade) return item;
    }
    return nullptr;
}

std::vector<const ItemParams*> ItemData::GetCraftList(FacilityCode facilityCode) const {
    const bool isFullCraft = SystemData::Instance().IsFullCraft();
    return _itemParamsList.Where([&](const ItemParams& item) {
        const FacilityCode needed = item.CraftElement.FacilityCode();
        // Full crafting lifts the need for a facility, but an item without materials is still left
        // out.
        return !item.CraftElement.Materilas().empty() &&
               (isFullCraft || needed == FacilityCode::None || needed == facilityCode);
    });
}

ItemList ItemData::GetJunkList(int floor) const {
    ItemList finds = FindsOf("Junk");
    // The IDs were just taken from the table, so the lookup finds an entry for each.
    std::erase_if(finds, [&](const ItemPtr& find) { return !IsFoundOn(*GetItemParams(find->ID), floor); });
    return finds;
}

ItemList ItemData::FindsOf(std::string_view node) const {
    ItemList finds;
    for (const ItemParams* item : ItemParamsList()) {
        if (item->Node() == node) finds.push_back(MakeItem(item->ID()));
    }
    return finds;
}

std::vector<std::string> ItemData::GetInitBagList() const {
    std::vector<std::string> ids;
    for (const ItemParams* item : ItemParamsList()) {
        if (item->InitBag()) ids.push_back(item->ID());
    }
    return ids;
}

void ItemData::ImportRow(const SheetRow& row) {
    // Rows without an ID, such as blank lines, are skipped.
    if (row.ID().empty()) return;
    const auto category = row.Enum<CraftCategory>("Category");

    // An entry that already exists is updated in place. Nothing below sets the icon, so the
    // authored one survives a new import.
    ItemParams& item = _itemParamsList.FindOrAdd(row.ID());
    // The row's index is stored as the sort key that FinishImport orders by.
    item.SetParams(row.Text("Name0"), row.Translations("Name"), row.Translations("Info"), row.Int("Stack"), row.Index(),
                   category, row.Bool("Important"), row.Text("Node"), {row.Int("FloorMin"), row.Int("FloorMax")},
                   row.Int("Rnd"), row.Bool("InitBag"));
    item.EquipmentElement = ReadEquipment(row);
    item.FoodElement = ReadFood(row);
    item.CraftElement = ReadCraft(row);
    item.UseElement = UseElement(row.Text("Skill"));
}

void ItemData::FinishImport(const cinder::ImportData& sheet) {
    // ImportRow only adds and updates, so items deleted from the sheet stay in the table until
    // this step.
    _itemParamsList.RemoveIf([&](const ItemParams& item) { return !sheet.IsExistID(item.ID()); });
    _itemParamsList.SortBy(&ItemParams::Sort);
}

}  // namespace cinder
