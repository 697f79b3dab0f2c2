/*
 * Mirrors one unit's life, guard and conditions, redrawn by each UpdateStatus after InitStatus has
 * bound the unit. _icons is reused from the front, grown when short and trimmed from the back, so
 * after an update it holds exactly the conditions drawn.
 */
#include "views/status/unit_status_controller.h"

#include "rules/sheets/prefab_data.h"
#include "rules/units/unit_record.h"
#include "views/status/icon_condition_controller.h"
#include "views/widgets/optional_parts.h"

namespace cinder {

void UnitStatusController::InitStatus(std::shared_ptr<UnitRecord> unitRecord) {
    _unitRecord = std::move(unitRecord);
    // The record must not be null here, though UpdateStatus and ShowStatus cope with having none.
    HpFill->InitValue(_unitRecord->GetLP(), _unitRecord->GetMaxLP());
}

void UnitStatusController::ShowStatus() {
    GetObject().SetActive(_unitRecord && _unitRecord->IsStanding());
}

void UnitStatusController::UpdateStatus() {
    if (!_unitRecord || _unitRecord->UnitCode().empty()) return;
    ShowIf(_statusObject, true);

    const int maxLP = _unitRecord->GetMaxLP();
    // With LP 45 and a maximum now at 40, the record itself is set to 40 before the bar is drawn.
    if (_unitRecord->GetLP() > maxLP) _unitRecord->SetLP(maxLP);
    HpFill->SetValue(_unitRecord->GetLP(), maxLP);

    const int guard = _unitRecord->GetStance(StanceCode::Guard);
    if (guard > 0) ShowNumber(_guardText, guard);
    ShowIf(_guardObject, guard > 0);

    ShowConditions();
}

void UnitStatusController::ShowConditions() {
    size_t count = 0;
    // Charge is a stance and not in the condition list, so a temporary condition gives it the
    // first icon.
    if (const int charge = _unitRecord->GetStance(StanceCode::Charge); charge > 0) {
        ShowCondition(count++, {NameOf(ConditionCode::Charge), charge});
    }
    for (const auto& condition : _unitRecord->GetConditionStatusList()) {
        // A condition without an icon takes no place, so count can lag behind the position in the
        // list.
        if (condition->ConditionParams().Icon) ShowCondition(count++, *condition);
    }
    for (; _icons.size() > count; _icons.pop_back()) _icons.back()->GetObject().Destroy();
}

void UnitStatusController::ShowCondition(size_t place, const ConditionStatus& condition) {
    // Places arrive in rising order without gaps, so at most one new icon is needed per call.
    if (place == _icons.size()) {
        const Prefab& prefab = PrefabData::Instance().IconConditionPrefab;
        _icons.emplace_back(&Instantiate<IconConditionController>(prefab, ConditionLayout.Get()));
    }
    _icons[place]->SetCondition(condition, _unitRecord);
}

void UnitStatusController::ShowBootConditionEffect(ConditionCode conditionCode) {
    for (const auto& icon : _icons) {
        if (icon->ConditionStatus().ConditionParams().IsConditionCode(conditionCode)) icon->SetEmphasis();
    }
}

void UnitStatusController::ShowConditionEffect(std::string_view condition) {
    for (const auto& icon : _icons) {
        if (icon->ConditionStatus().ID == condition) icon->SetEmphasis();
    }
}

}  // namespace cinder
