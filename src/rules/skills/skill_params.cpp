/*
 * Answers questions about a skill's authored definition: its costs, element lists, options and
 * level codes. GetSkillElements maps a BootCode to one of three lists, and GetFirstElement walks
 * the lists through it. The lookups change nothing, except that SkillElement::GetAttribute may ask
 * a user's condition for real.
 */
#include "rules/skills/skill_params.h"

#include <algorithm>

#include "rules/sheets/system_data.h"
#include "rules/units/unit_record.h"

namespace cinder {

bool SkillElement::IsDamage() const {
    return SkillCode == cinder::SkillCode::Damage || SkillCode == cinder::SkillCode::DamageToRecovery;
}

bool SkillElement::GetIsOption(ElementOption option) const {
    return std::ranges::count(_elementOptionList, option) > 0;
}

AttributeCode SkillElement::GetAttribute(UnitRecord* unitRecord, bool isReal) const {
    // The order of the tests matters: BootCondition with isReal may use the condition, so it is
    // asked last, and only for physical damage that has a user.
    const bool isKindled = unitRecord && IsDamage() && _attribute == AttributeCode::Physical &&
                           unitRecord->BootCondition(ConditionCode::ChangeFireDamage, isReal) > 0;
    return isKindled ? AttributeCode::Fire : _attribute;
}

const std::string& SkillParams::GetName() const {
    return Names.at(GetLocalizeNo());
}

int SkillParams::GetPoint(PointCode pointCode) const {
    switch (pointCode) {
        case PointCode::SkillPoint: return SkillPoint;
        case PointCode::ArrowPoint: return ArrowPoint;
        case PointCode::FuelPoint: return MaterialPoint;
    }
    return 0;
}

bool SkillParams::IsAttackSkill() const {
    using enum cinder::CategoryCode;
    return CategoryCode == AttackPhysical || CategoryCode == AttackRange || CategoryCode == AttackChemical;
}

const std::vector<SkillElement>& SkillParams::GetSkillElements(BootCode bootCode) const {
    switch (bootCode) {
        case BootCode::Use: return UseElement;
        case BootCode::Deal: return DealElement;
        case BootCode::Reserve: return ReserveElement;
    }
    static const std::vector<SkillElement> none;
    return none;
}

const SkillElement* SkillParams::GetFirstElement() const {
    for (const BootCode bootCode : BOOT_CODES) {
        for (const SkillElement& element : GetSkillElements(bootCode)) {
            // Hidden elements are passed over, so a hidden Use element followed by a visible Deal
            // element gives the latter.
            if (element.IsShowInCard()) return &element;
        }
    }
    return nullptr;
}

bool SkillParams::IsTargetSelectable() const {
    // Only Enemy in the Use list counts; EnemyAll, EnemyRandom and the other lists ask for no
    // choice.
    return std::ranges::count(UseElement, TargetCode::Enemy, &SkillElement::Target) > 0;
}

bool SkillParams::GetIsUsedSkillOption(UsedSkillOption option) const {
    return std::ranges::count(_usedSkillOptions, option) > 0;
}

bool SkillParams::GetIsLevelCode(SkillLevelCode code) const {
    return std::ranges::count(_skillLevelCodes, code) > 0;
}

void SkillParams::SetCraftEquipment(int slot, int grade) {
    _craftEquipmentSlot = slot;
    _craftEquipmentGrade = grade;
}

}  // namespace cinder
