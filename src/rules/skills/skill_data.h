#pragma once

#include "rules/sheets/content_table.h"
#include "rules/sheets/row_list.h"
#include "rules/sheets/sheet_table.h"
#include "rules/skills/skill_record.h"

namespace cinder {

// Every skill. What they do is authored; the sheet brings names, order and what it takes to learn them, and never
// adds or removes one.
class SkillData : public SheetTable, public ContentTable<SkillData> {
public:
    static constexpr std::string_view ASSET = "tables/skills.yaml";
    static constexpr std::string_view SHEET = "Skill";

    // The columns it reads by name that a sheet must have, beside "ID". Any other that it reads may be left out.
    static constexpr std::string_view COLUMNS[] = {"Tag",   "Sort",   "Name0",  "Name1", "Slot",
                                                   "Grade", "Craft0", "Craft1", "Craft2"};

    SkillData() : SheetTable(SHEET, COLUMNS) {}
    void ReadAsset(const Node& asset) { _skillParamsList.Read(asset); }

    // Ordered by Sort.
    const std::vector<const SkillParams*>& GetAllSkillParamList() const { return _skillParamsList.All(); }
    const SkillParams* GetSkillParams(std::string_view id) const { return _skillParamsList.Find(id); }
    // Throws a DataError where GetSkillParams gives null.
    const SkillParams& RequireSkillParams(std::string_view id) const;
    // A new copy of each skill that can be learned.
    CardList GetCraftSkillRecords() const;

private:
    void ImportRow(const SheetRow& row) override;
    void FinishImport(const cinder::ImportData& sheet) override;

    RowList<SkillParams, &SkillParams::ID> _skillParamsList;
};

}  // namespace cinder
