#pragma once

#include "rules/sheets/content_table.h"
#include "rules/sheets/row_list.h"
#include "rules/sheets/sheet_table.h"
#include "rules/units/condition_params.h"

namespace cinder {

// Every condition. They are all authored: the sheet is fetched like the others, and changes nothing.
class ConditionData : public SheetTable, public ContentTable<ConditionData> {
public:
    static constexpr std::string_view ASSET = "tables/conditions.yaml";
    static constexpr std::string_view SHEET = "Condition";

    ConditionData() : SheetTable(SHEET) {}
    void ReadAsset(const Node& asset) { _conditionList.Read(asset); }

    const std::vector<const ConditionParams*>& ConditionList() const { return _conditionList.All(); }
    const ConditionParams* GetConditionParams(std::string_view id) const { return _conditionList.Find(id); }

private:
    void ImportRow(const SheetRow&) override {}

    RowList<ConditionParams, &ConditionParams::ID> _conditionList;
};

}  // namespace cinder
