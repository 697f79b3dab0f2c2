/*
 * Lays the rows of the skill sheet over the skills already read from the asset, and looks skills
 * up. ImportRow fills in one existing skill per row, and FinishImport then puts the list in order
 * again, since the rows may have changed the Sort numbers. GetCraftSkillRecords builds new records
 * from that list on each call.
 */
#include "rules/skills/skill_data.h"

#include "engine/base/strings.h"
#include "rules/sheets/system_data.h"

namespace cinder {
namespace {

// An empty "Slot" read as 0 would name a real slot, so this sheet's numbers are not forgiving.
int RequireInt(const SheetRow& row, std::string_view header) {
    const std::optional<int> value = ParseInt(row.Text(header));
    if (!value) row.Fail(header, "not a whole number");
    return *value;
}

}  // namespace

const SkillParams& SkillData::RequireSkillParams(std::string_view id) const {
    const SkillParams* skill = GetSkillParams(id);
    if (!skill) throw DataError(fmt::format("there is no skill '{}'", id));
    return *skill;
}

CardList SkillData::GetCraftSkillRecords() const {
    CardList learnable;
    for (const SkillParams* skill : GetAllSkillParamList()) {
        if (!skill->CraftMaterials().empty() || SystemData::Instance().IsFullCraft()) {
            learnable.push_back(std::make_shared<SkillRecord>(skill->ID));
        }
    }
    return learnable;
}

void SkillData::ImportRow(const SheetRow& row) {
    SkillParams* skill = row.ID().empty() ? nullptr : _skillParamsList.Find(row.ID());
    if (!skill) return;
    // All three numbers are parsed before the first field is written, so a row that fails here
    // leaves its skill untouched.
    const int sort = RequireInt(row, "Sort");
    const int slot = RequireInt(row, "Slot");
    const int grade = RequireInt(row, "Grade");

    skill->Tag = fmt::format("[{}]{}_{}", row.Text("Tag"), row.Text("Name0"), row.Text("Sort"));
    skill->Sort = sort;
    skill->Names = row.Translations("Name");
    skill->SetCraftEquipment(slot, grade);

    std::vector<std::string> materials{row.Text("Craft0"), row.Text("Craft1"), row.Text("Craft2")};
    // Blank columns go but repeats stay, since GetMaterial counts them: "A", "", "A" becomes two
    // entries of A.
    std::erase(materials, "");
    skill->SetMaterial(std::move(materials));
}

void SkillData::FinishImport(const cinder::ImportData&) {
    _skillParamsList.SortBy(&SkillParams::Sort);
}

}  // namespace cinder
