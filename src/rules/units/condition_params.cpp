/*
 * Looks up a condition's display name by language index and tests whether its code list holds a
 * given code.
 */
#include "rules/units/condition_params.h"

#include <algorithm>

#include "rules/sheets/system_data.h"

namespace cinder {

const std::string& ConditionParams::GetName() const {
    // There are two names, and at() throws for any other index instead of reading past them.
    return Names.at(GetLocalizeNo());
}

bool ConditionParams::IsConditionCode(ConditionCode code) const {
    return std::ranges::count(_conditionCodes, code) > 0;
}

}  // namespace cinder
