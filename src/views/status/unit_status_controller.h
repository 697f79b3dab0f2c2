#pragma once

#include "engine/ui/text.h"
#include "rules/units/unit_links.h"
#include "views/widgets/fill_controller.h"

namespace cinder {

class ConditionStatus;
class IconConditionController;

// One unit's life, guard and conditions.
class UnitStatusController final : public Component, public IUnitStatus {
public:
    CINDER_FIELDS(_statusObject, HpFill, _guardObject, _guardText, ConditionLayout, _actionLayout);

    // Where a monster's next-skill icons go.
    Object* ActionLayout() const { return _actionLayout.Get(); }

    void InitStatus(std::shared_ptr<UnitRecord> unitRecord);
    // Also cuts the unit's LP down to its maximum. It may run every frame: the icons are reused.
    void UpdateStatus() override;
    void ShowStatus() override;

    void ShowBootConditionEffect(ConditionCode conditionCode);
    void ShowConditionEffect(std::string_view condition) override;

    Handle<FillController> HpFill;
    Handle<Object> ConditionLayout;

private:
    void ShowConditions();
    void ShowCondition(size_t place, const ConditionStatus& condition);

    Handle<Object> _statusObject;
    Handle<Object> _guardObject;
    Handle<Text> _guardText;
    Handle<Object> _actionLayout;
    std::shared_ptr<UnitRecord> _unitRecord;
    std::vector<Handle<IconConditionController>> _icons;
};

}  // namespace cinder
