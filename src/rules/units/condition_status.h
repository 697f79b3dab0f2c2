#pragma once

#include "rules/units/condition_params.h"

namespace cinder {

class UnitRecord;

// One condition as a unit has it.
class ConditionStatus {
public:
    ConditionStatus() = default;
    ConditionStatus(std::string id, int power) : ID(std::move(id)), Power(power) {}

    std::string ID;
    int Power = 0;  // its strength, or what is left of it

    // Throws a DataError when the table has no such condition.
    const cinder::ConditionParams& ConditionParams() const;

    // It has acted at least once.
    bool IsBoot() const { return _isBoot; }
    void SetBoot() { _isBoot = true; }

    // The description. Without a unit it leaves out the skill that the condition fires.
    std::string GetInfo(UnitRecord* unitRecord) const;

    CINDER_FIELDS(ID, Power, _isBoot);

private:
    bool _isBoot = false;
    mutable const cinder::ConditionParams* _conditionParams = nullptr;
};

using ConditionList = std::vector<std::shared_ptr<ConditionStatus>>;

}  // namespace cinder
