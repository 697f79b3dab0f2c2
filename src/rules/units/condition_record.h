#pragma once

#include "rules/units/condition_status.h"

namespace cinder {

// The conditions that one unit holds, in order of entry, and how they stack and wear off.
class ConditionRecord {
public:
    const ConditionList& ConditionStatuses() const { return _conditionStatuses; }
    // Null when it is not held.
    ConditionStatus* Find(std::string_view id) const;

    // While set, Slash conditions do not step: a fresh cut keeps the wound open.
    bool IsSlashDamaged() const { return _isSlashDamaged; }
    void SetSlashDamaged(bool isSlashDamaged) { _isSlashDamaged = isSlashDamaged; }

    // Sets the power outright, with no cap and no refresh of the displays.
    void SetCondition(std::string_view id, int power);
    // Stacks up to the condition's cap; a first entry is not capped. Resistances are UnitRecord::AddCondition's.
    void AddCondition(UnitRecord& unitRecord, std::string_view id, int power);

    void RemoveCondition(std::string_view id);
    void RemoveConditionCategory(ConditionCategory category);
    // Each of that category loses 1, and those that are spent go.
    void DecreaseConditionCategory(ConditionCategory category);
    void ResetCondition() { _conditionStatuses.clear(); }
    // Removes those that end with a battle.
    void ResetDungeonCondition();

    // Steps the conditions that step at this moment (only `conditionID`, when given), then removes every spent one.
    void DecreaseCondition(UnitRecord& unitRecord, DicreaseCode dicreaseCode, std::string_view conditionID = {});
    // One step of one entry. It stays held at 0 until the next DecreaseCondition.
    void Decease(ConditionStatus& status) const;

    bool IsSound() const;

    CINDER_FIELDS(_conditionStatuses, _isSlashDamaged);

private:
    ConditionList _conditionStatuses;
    bool _isSlashDamaged = false;
};

}  // namespace cinder
