/*
 * Builds a modal window with one line for each condition in the unit's list. Lines are added
 * without removing earlier ones, so a window is filled once and destroyed when its background is
 * touched.
 */
#include "views/status/canvas_condition_info_controller.h"

#include "core/hub/game_manager.h"
#include "rules/units/hero_record.h"
#include "views/widgets/icon_controller.h"
#include "views/widgets/optional_parts.h"

namespace cinder {

void CanvasConditionInfoController::ShowConditionInfo(const UnitRecord& unitRecord) {
    GameManager::Instance().SetModal(GetObject());
    const ConditionList& conditions = unitRecord.ConditionRecord().ConditionStatuses();
    ShowIf(_emptyNote, conditions.empty());
    for (const auto& condition : conditions) {
        auto& line = Instantiate<IconController>(_conditionInfoSlotPrefab, _conditionInfoSlotParent.Get());
        line.SetImage(condition->ConditionParams().Icon);
        line.SetCaption(condition->ConditionParams().GetName());
        // The text is worked out against the current hero, even when another unit holds the
        // condition.
        line.SetInfo(condition->GetInfo(&GameManager::HeroRecord()));
    }
}

void CanvasConditionInfoController::TouchBackGround() {
    GameManager::Instance().RemoveModal(GetObject());
    GetObject().Destroy();
}

}  // namespace cinder
