/*
 * Links a held condition to its definition and builds its description from localized pieces.
 * GetInfo joins the pieces in a fixed order: effects, fired skill, song line, wearing off, cap and
 * closing text. Numbers in the text come from the current power or from the definition.
 */
#include "rules/units/condition_status.h"

#include "rules/sheets/localize_data.h"
#include "rules/skills/skill_record.h"
#include "rules/units/condition_data.h"

namespace cinder {
namespace {

// Joins the extra requirement, the timing and the skill's own text. The SkillRecord is a temporary
// one, built from the condition and its power just for its description.
std::string DescribeFiredSkill(const ConditionParams& params, int power, UnitRecord& unit) {
    return LocalizeData::GetLocalize(NameOf(params.BootConditionCode()),
                                     {std::to_string(params.BootConditionValue())}) +
           LocalizeData::GetLocalize(NameOf(params.BootCode())) + SkillRecord(params, power).GetInfo(&unit);
}

std::string DescribeWearingOff(const ConditionParams& params, int power) {
    using enum DicreaseAmountCode;
    const DicreaseAmountCode amount = params.DicreaseAmount;
    // Minus2 and Minus3 have whole sentences of their own that take the power. For the others the
    // amount's text is placed inside the sentence for the moment.
    std::string text =
        amount == Dicrease_Minus2 || amount == Dicrease_Minus3
            ? LocalizeData::GetLocalize(NameOf(amount), {std::to_string(power)})
            : LocalizeData::GetLocalize(NameOf(params.Dicrease), {LocalizeData::GetLocalize(NameOf(amount))});
    if (amount != None && params.Attribute == ConditionAttribute::Slash)
        text += LocalizeData::GetLocalize("Dicrease_Slash");
    return text;
}

}  // namespace

// The first call looks the definition up and keeps the pointer, so ID must not change afterwards.
// The pointer is not among the listed fields.
const ConditionParams& ConditionStatus::ConditionParams() const {
    if (!_conditionParams) _conditionParams = ConditionData::Instance().GetConditionParams(ID);
    if (!_conditionParams) throw DataError(fmt::format("there is no condition '{}'", ID));
    return *_conditionParams;
}

std::string ConditionStatus::GetInfo(UnitRecord* unitRecord) const {
    const cinder::ConditionParams& params = ConditionParams();
    std::string text;
    if (ID == NameOf(ConditionCode::Charge)) text += LocalizeData::GetLocalize(ID);
    // One line for each code, all with the same power; a code that stands twice is described
    // twice.
    for (const ConditionCode code : params.ConditionCodes())
        text += LocalizeData::GetLocalize(NameOf(code), {std::to_string(Power)});
    if (unitRecord && !params.Skill().empty()) text += DescribeFiredSkill(params, Power, *unitRecord);
    if (params.Category == ConditionCategory::Song || params.Category == ConditionCategory::Song2) {
        text += LocalizeData::GetLocalize(NameOf(params.Category));
    }
    if (!params.IsInsertInfo()) text += DescribeWearingOff(params, Power);
    if (params.MaxValue > 0) text += LocalizeData::GetLocalize("MaxCondition", {std::to_string(params.MaxValue)});
    if (!params.InfoId().empty()) text += LocalizeData::GetLocalize(params.InfoId());
    return text;
}

}  // namespace cinder
