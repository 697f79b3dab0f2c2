#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rules/units/condition_status.h"

namespace cinder {

// One condition of a unit. A tap lists them all.
class IconConditionController final : public Component {
public:
    CINDER_FIELDS(IconImage, BackImage, FrameImage, InfoText);
    CINDER_HANDLERS(TouchConditionInfo);

    // As it was when it was drawn.
    const cinder::ConditionStatus& ConditionStatus() const { return _conditionStatus; }
    void SetCondition(const cinder::ConditionStatus& conditionStatus, std::shared_ptr<UnitRecord> unitRecord);
    void SetEmphasis() const;
    void TouchConditionInfo();

    Handle<Image> IconImage;
    Handle<Image> BackImage;
    Handle<Image> FrameImage;
    Handle<Text> InfoText;

private:
    std::shared_ptr<UnitRecord> _unitRecord;
    cinder::ConditionStatus _conditionStatus;
};

}  // namespace cinder
