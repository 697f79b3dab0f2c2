/*
 * Draws one condition as icon, colours and power, and opens the full list on a tap. It keeps a
 * copy of what it last drew, because ShowConditions may pass a temporary and the next call
 * compares against it.
 */
#include "views/status/icon_condition_controller.h"

#include "engine/base/log.h"
#include "rules/sheets/prefab_data.h"
#include "views/status/canvas_condition_info_controller.h"
#include "views/widgets/optional_parts.h"

namespace cinder {

void IconConditionController::SetCondition(const cinder::ConditionStatus& conditionStatus,
                                           std::shared_ptr<UnitRecord> unitRecord) {
    // Stored before the early return, so that a tap lists the right unit even if the picture stays
    // the same.
    _unitRecord = std::move(unitRecord);
    // Updates may come every frame; an unchanged ID and power need no redraw.
    if (conditionStatus.ID == _conditionStatus.ID && conditionStatus.Power == _conditionStatus.Power) return;
    _conditionStatus = conditionStatus;

    const ConditionParams& params = _conditionStatus.ConditionParams();
    const PrefabData& registry = PrefabData::Instance();
    ShowIcon(IconImage, params.Icon);
    BackImage->Color = registry.GetColor(fmt::format("Back_{}", params.Category));
    FrameImage->Color = registry.GetColor(fmt::format("Frame_{}", params.Category));
    InfoText->SetText(_conditionStatus.Power > 0 ? std::to_string(_conditionStatus.Power) : "");
}

void IconConditionController::SetEmphasis() const {
    Log::Message("SetEmphasis:{}", _conditionStatus.ID);
}

void IconConditionController::TouchConditionInfo() {
    if (!_unitRecord) return;
    Instantiate<CanvasConditionInfoController>(PrefabData::Instance().CanvasConditionInfoPrefab)
        .ShowConditionInfo(*_unitRecord);
}

}  // namespace cinder
