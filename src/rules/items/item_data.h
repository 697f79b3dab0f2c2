#pragma once

#include "rules/items/item_record.h"
#include "rules/sheets/content_table.h"
#include "rules/sheets/row_list.h"
#include "rules/sheets/sheet_table.h"

namespace cinder {

// Every kind of item. After an import the table holds the sheet's rows, in the sheet's order, and no others.
class ItemData : public SheetTable, public ContentTable<ItemData> {
public:
    static constexpr std::string_view ASSET = "tables/items.yaml";
    static constexpr std::string_view SHEET = "Item";

    // The columns it reads by name that a sheet must have, beside "ID". Any other that it reads may be left out.
    static constexpr std::string_view COLUMNS[] = {
        "Name0",    "Name1",     "Info0",   "Info1",  "Category", "Stack",    "Node",   "Rnd",   "FloorMin",
        "FloorMax", "Important", "InitBag", "Slot",   "Grade1",   "Warm",     "Weight", "Spec0", "Spec1",
        "Spec2",    "Spec3",     "Spec4",   "Spec5",  "Spec6",    "Spec7",    "SP",     "DP",    "Food",
        "Water",    "Freshness", "Spoil",   "Poison", "Bottle",   "Facility", "Skill"};

    ItemData() : SheetTable(SHEET, COLUMNS) {}
    void ReadAsset(const Node& asset);

    const std::vector<const ItemParams*>& ItemParamsList() const { return _itemParamsList.All(); }
    const ItemParams* GetItemParams(std::string_view id) const { return _itemParamsList.Find(id); }
    const ItemParams* FindItemSLotAndGrade(int slot, int grade) const;
    // The recipes of that facility and those that need none.
    std::vector<const ItemParams*> GetCraftList(FacilityCode facilityCode) const;

    // What can be found, each as a new stack of one.
    ItemList GetJunkList(int floor) const;
    ItemList GetGrassList() const { return FindsOf("Grass"); }
    ItemList GetChestList() const { return FindsOf("Chest"); }
    ItemList GetOreList() const { return FindsOf("Ore"); }
    std::vector<std::string> GetInitBagList() const;

private:
    void ImportRow(const SheetRow& row) override;
    void FinishImport(const cinder::ImportData& sheet) override;
    ItemList FindsOf(std::string_view node) const;

    RowList<ItemParams, &ItemParams::ID> _itemParamsList;
};

}  // namespace cinder
