/*
 * Keeps a unit's list of conditions: stacks new power onto held entries, steps them at given
 * moments and drops those that are spent. DecreaseCondition is the main path: it picks entries by
 * moment, passes over frozen ones, lets Decease apply the step, and sweeps out spent entries at
 * the end. The rules for each condition come from its ConditionParams, while the power and the
 * mark that it has acted live in its ConditionStatus.
 */
#include "rules/units/condition_record.h"

#include <set>

#include "rules/run/current_game.h"
#include "rules/units/arithmetic.h"
#include "rules/units/condition_data.h"
#include "rules/units/unit_record.h"

namespace cinder {
namespace {

// One that keeps other conditions from wearing off.
bool IsKeeper(const ConditionParams& params) {
    return params.IsConditionCode(ConditionCode::TimeStop) || params.IsConditionCode(ConditionCode::TrapKeeper);
}

// Keepers are ruled out first. Otherwise a Good condition with TimeStop would freeze itself and
// never wear off.
bool IsFrozen(const ConditionStatus& status, const UnitRecord& unit) {
    const ConditionParams& params = status.ConditionParams();
    if (IsKeeper(params)) return false;
    if (params.Category == ConditionCategory::Good && unit.Carries(ConditionCode::TimeStop)) return true;
    // A trap is held only until it has acted; after that TrapKeeper no longer protects it.
    return params.Attribute == ConditionAttribute::Trap && !status.IsBoot() && unit.Carries(ConditionCode::TrapKeeper);
}

// The two Boot moments pass over a condition that has not acted yet; at other moments a matching
// code is enough.
bool StepsAt(const ConditionStatus& status, DicreaseCode moment) {
    const bool needsBoot = moment == DicreaseCode::Dicrease_Boot_Before || moment == DicreaseCode::Dicrease_Boot_After;
    return status.ConditionParams().Dicrease == moment && (status.IsBoot() || !needsBoot);
}

int Stepped(int power, DicreaseAmountCode amount) {
    using enum DicreaseAmountCode;
    switch (amount) {
        case Dicrease_All: return 0;
        // The half taken away is rounded up, so repeated halving does reach 0: 5 becomes 2, then
        // 1, then 0.
        case Dicrease_Half: return power - HalfUp(power);
        case Dicrease_Minus:
        case Dicrease_Minus2:
        case Dicrease_Minus3: return Minus(power, 1);
        case Dicrease_Plus: return Plus(power, 1);
        case None: break;
    }
    return power;
}

}  // namespace

ConditionStatus* ConditionRecord::Find(std::string_view id) const {
    const auto found = std::ranges::find(_conditionStatuses, id, &ConditionStatus::ID);
    return found != _conditionStatuses.end() ? found->get() : nullptr;
}

// Updates the held entry in place, so it keeps its position and its mark of having acted. A new
// one goes to the end.
void ConditionRecord::SetCondition(std::string_view id, int power) {
    if (ConditionStatus* held = Find(id)) {
        held->Power = power;
    } else {
        _conditionStatuses.push_back(std::make_shared<ConditionStatus>(std::string(id), power));
    }
}

void ConditionRecord::AddCondition(UnitRecord& unitRecord, std::string_view id, int power) {
    if (const ConditionStatus* held = Find(id)) {
        const int cap = held->ConditionParams().MaxValue;
        // With a cap of 10, adding 5 to a held 8 gives 10. An entry that began above its cap comes
        // down to it at the next addition. A cap of 0 or less leaves only the integer range as a
        // limit.
        power = cap > 0 ? std::min(Plus(held->Power, std::min(power, cap)), cap) : Plus(held->Power, power);
    }
    // The power is already the new total here, because SetCondition overwrites and does not add.
    SetCondition(id, power);

    CurrentGame::UpdateInfo();
    if (unitRecord.UnitStatusController) unitRecord.UnitStatusController->ShowConditionEffect(id);
}

void ConditionRecord::RemoveCondition(std::string_view id) {
    // The caller's view may be of the very entry that goes.
    std::erase_if(_conditionStatuses, [id = std::string(id)](const auto& status) { return status->ID == id; });
}

void ConditionRecord::RemoveConditionCategory(ConditionCategory category) {
    std::erase_if(_conditionStatuses,
                  [&](const auto& status) { return status->ConditionParams().Category == category; });
}

// Ignores stepping moments, keepers and the slash flag. Powers of 1 and 3 become 0 and 2, and the
// first entry goes. Spent entries of other categories are left alone.
void ConditionRecord::DecreaseConditionCategory(ConditionCategory category) {
    for (const auto& status : _conditionStatuses) {
        if (status->ConditionParams().Category == category) status->Power = Minus(status->Power, 1);
    }
    std::erase_if(_conditionStatuses, [&](const auto& status) {
        return status->ConditionParams().Category == category && status->Power <= 0;
    });
}

void ConditionRecord::ResetDungeonCondition() {
    std::erase_if(_conditionStatuses, [](const auto& status) { return status->ConditionParams().IsTemporary(); });
}

// Nothing is removed until every entry has stepped, so a keeper that is spent here still freezes the others once.
void ConditionRecord::DecreaseCondition(UnitRecord& unitRecord, DicreaseCode dicreaseCode,
                                        std::string_view conditionID) {
    for (const auto& status : _conditionStatuses) {
        if (!conditionID.empty() && status->ID != conditionID) continue;
        if (StepsAt(*status, dicreaseCode) && !IsFrozen(*status, unitRecord)) Decease(*status);
    }

    // The torch must be looked up before the sweep below, which would already have removed its
    // spent entry.
    const ConditionStatus* torch = Find("Torch");
    if (torch && torch->Power <= 0 && CurrentGame::Links().torch) CurrentGame::Links().torch->OffTorch();
    std::erase_if(_conditionStatuses, [](const auto& status) { return status->Power <= 0; });
}

// Checks neither the moment nor the keepers; DecreaseCondition does that before it calls this.
void ConditionRecord::Decease(ConditionStatus& status) const {
    const ConditionParams& params = status.ConditionParams();
    if (params.Attribute == ConditionAttribute::Slash && _isSlashDamaged) return;
    status.Power = Stepped(status.Power, params.DicreaseAmount);
}

// Play keeps one entry a condition. Each entry fires on its own, so a list that repeats one could keep a battle
// firing it for as long as the list is.
bool ConditionRecord::IsSound() const {
    std::set<std::string_view> ids;
    return std::ranges::all_of(_conditionStatuses, [&](const auto& status) {
        // The null test has to come first. The last test fails on a repeated ID, because insert
        // reports that nothing was added.
        return status && ConditionData::Instance().GetConditionParams(status->ID) && ids.insert(status->ID).second;
    });
}

}  // namespace cinder
