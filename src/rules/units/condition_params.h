#pragma once

#include "engine/base/asset.h"
#include "rules/units/condition_codes.h"

namespace cinder {

// The definition of one condition: a buff, an ailment, a song, a trap or a monster's innate trait.
class ConditionParams {
public:
    std::string ID;
    std::array<std::string, 2> Names;
    Sprite Icon;
    ConditionCategory Category = ConditionCategory::Good;
    int MaxValue = 0;  // the cap on stacking; 0 or less for none
    DicreaseCode Dicrease = DicreaseCode::None;
    DicreaseAmountCode DicreaseAmount = DicreaseAmountCode::None;
    ConditionAttribute Attribute = ConditionAttribute::None;

    const std::string& GetName() const;
    // Ends with the battle.
    bool IsTemporary() const { return _isTemporary; }
    // The hero's Res does not weaken it.
    bool UnResist() const { return _unResist; }

    // A code that stands twice counts twice.
    const std::vector<ConditionCode>& ConditionCodes() const { return _conditionCodes; }
    const std::vector<ConditionCode>& GetConditionCode() const { return _conditionCodes; }
    bool IsConditionCode(ConditionCode code) const;

    // The skill that it fires, or empty.
    const std::string& Skill() const { return _skill; }
    // Whether that skill gets the condition's power as its stored power.
    bool IsConvertToSpecPower() const { return _isConvertToSpecPower; }
    cinder::BootConditionCode BootConditionCode() const { return _bootConditionCode; }
    int BootConditionValue() const { return _bootConditionValue; }
    BootTimingCode BootCode() const { return _bootCode; }

    // Cards merge its description into their own text.
    bool IsInsertInfo() const { return _isInsertInfo; }
    // The key of a text that ends the description, or empty.
    const std::string& InfoId() const { return _infoId; }

    CINDER_FIELDS(ID, Names, Icon, Category, MaxValue, Dicrease, DicreaseAmount, Attribute, _isTemporary, _unResist,
                  _conditionCodes, _skill, _isConvertToSpecPower, _bootConditionCode, _bootConditionValue, _bootCode,
                  _isInsertInfo, _infoId);

private:
    bool _isTemporary = true;
    bool _unResist = false;
    std::vector<ConditionCode> _conditionCodes;
    std::string _skill;
    bool _isConvertToSpecPower = true;
    cinder::BootConditionCode _bootConditionCode = cinder::BootConditionCode::None;
    int _bootConditionValue = 0;
    BootTimingCode _bootCode = BootTimingCode::None;
    bool _isInsertInfo = false;
    std::string _infoId;
};

}  // namespace cinder
