#pragma once

#include "engine/scene/component.h"

namespace cinder {

class UnitRecord;

// Explains the conditions that a unit holds. It is modal until its background is touched.
class CanvasConditionInfoController final : public Component {
public:
    CINDER_FIELDS(_conditionInfoSlotPrefab, _conditionInfoSlotParent, _emptyNote);
    CINDER_HANDLERS(TouchBackGround);

    void ShowConditionInfo(const UnitRecord& unitRecord);
    void TouchBackGround();

private:
    Prefab _conditionInfoSlotPrefab;
    Handle<Object> _conditionInfoSlotParent;
    // Innate conditions have icons but no lines, so the list can be empty.
    Handle<Object> _emptyNote;
};

}  // namespace cinder
