#pragma once

#include "engine/base/asset.h"
#include "rules/skills/skill_codes.h"

namespace cinder {

class UnitRecord;

// One step of a skill. Its power is BaseValue plus RateValue percent of the number that PowerCode names.
class SkillElement {
public:
    cinder::PowerCode PowerCode = cinder::PowerCode::None;
    cinder::SkillCode SkillCode = cinder::SkillCode::None;
    Prefab EffectPrefab;
    int BaseValue = 0;
    int RateValue = 0;
    std::string Key;  // by skill code: a condition, a skill, an attribute, a category or "Down"
    TargetCode Target = TargetCode::None;

    cinder::PowerCode GetPowerCode() const { return PowerCode; }
    cinder::SkillCode GetSkillCode() const { return SkillCode; }
    ElementLevelCode GetLevelCode() const { return _elementLevelCode; }
    bool IsDamage() const;
    int SuccessRate() const { return _successRate; }
    // How many times it resolves.
    int Boot() const { return _boot; }
    // Aimed at the user's own side, it reaches the fallen too.
    bool IsDefeated() const { return _isDefeated; }
    const std::vector<ElementOption>& ElementOptionList() const { return _elementOptionList; }
    bool GetIsOption(ElementOption option) const;
    bool IsShowInCard() const { return _isShowInCard; }

    // Physical damage turns to fire while its user holds ChangeFireDamage, which each call asks anew.
    AttributeCode GetAttribute(UnitRecord* unitRecord, bool isReal) const;

    CINDER_FIELDS(PowerCode, SkillCode, EffectPrefab, BaseValue, RateValue, Key, _successRate, _boot, Target,
                  _isDefeated, _attribute, _elementLevelCode, _elementOptionList, _isShowInCard);

private:
    int _successRate = 100;
    int _boot = 1;
    bool _isDefeated = false;
    AttributeCode _attribute = AttributeCode::None;
    ElementLevelCode _elementLevelCode = ElementLevelCode::None;
    std::vector<ElementOption> _elementOptionList;
    bool _isShowInCard = true;
};

// The definition of one skill: a card of the hero or of a monster, or what a condition fires.
class SkillParams {
public:
    // The order in which a card's text and icons go through the element lists.
    static constexpr std::array BOOT_CODES{BootCode::Use, BootCode::Deal, BootCode::Reserve};

    std::string Tag;
    std::string ID;
    int Sort = 0;
    std::array<std::string, 2> Names;
    Sprite Icon;
    int SkillPoint = 0;
    int ArrowPoint = 0;
    int MaterialPoint = 0;
    cinder::CategoryCode CategoryCode = cinder::CategoryCode::None;
    cinder::UseCode UseCode = cinder::UseCode::None;
    bool IsCondition = false;         // a condition's skill: it gets no extra passes and its hits set nothing off
    bool IsUnchDisableSkill = false;  // it can be played under DisableBuff
    std::vector<SkillElement> UseElement;
    std::vector<SkillElement> DealElement;
    std::vector<SkillElement> ReserveElement;  // when it is left in the hand at the turn's end
    std::string Memo;

    const std::string& GetID() const { return ID; }
    const std::string& GetName() const;
    int MotionNumber() const { return _motionNumber; }
    // How many passes it makes through its elements.
    int Boot() const { return _boot; }
    int GetPoint(PointCode pointCode) const;
    // Physical, ranged or chemical. The plain Attack category is none of them.
    bool IsAttackSkill() const;

    const std::vector<SkillElement>& GetSkillElements(BootCode bootCode) const;
    // The element whose power a monster's icon shows, or null.
    const SkillElement* GetFirstElement() const;
    // The player chooses the monster.
    bool IsTargetSelectable() const;

    const std::vector<UsedSkillOption>& UsedSkillOptions() const { return _usedSkillOptions; }
    bool GetIsUsedSkillOption(UsedSkillOption option) const;
    bool GetIsLevelCode(SkillLevelCode code) const;

    // What it takes to learn: equipment of that grade in that slot (-1 for none), and one item to an entry.
    int CraftEquipmentSlot() const { return _craftEquipmentSlot; }
    int CraftEquipmentGrade() const { return _craftEquipmentGrade; }
    const std::vector<std::string>& CraftMaterials() const { return _craftMaterials; }
    void SetCraftEquipment(int slot, int grade);
    void SetMaterial(std::vector<std::string> material) { _craftMaterials = std::move(material); }

    CINDER_FIELDS(Tag, ID, Sort, Names, Icon, _motionNumber, _craftEquipmentSlot, _craftEquipmentGrade, _craftMaterials,
                  SkillPoint, ArrowPoint, MaterialPoint, CategoryCode, UseCode, _boot, _usedSkillOptions,
                  _skillLevelCodes, IsCondition, IsUnchDisableSkill, UseElement, DealElement, ReserveElement, Memo);

private:
    int _motionNumber = 0;
    int _craftEquipmentSlot = -1;
    int _craftEquipmentGrade = 0;
    std::vector<std::string> _craftMaterials;
    int _boot = 1;
    std::vector<UsedSkillOption> _usedSkillOptions;
    std::vector<SkillLevelCode> _skillLevelCodes;
};

}  // namespace cinder
