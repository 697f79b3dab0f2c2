#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace cinder {

struct LadderRecord;

// A panel beside the map: a name, and a mark for each thing that a ladder promises.
class FloorInfoController final : public Component {
public:
    void ShowFloorInfo(std::string floorName, const LadderRecord& ladderRecord);

    CINDER_FIELDS(_floorText, bonfireMark, workbenchMark, waterPlaceMark, anvilMark, forgeMark, dummyMark, bedMark,
                  chestMark, _materialMark, _materialIcon);

private:
    Handle<Text> _floorText;
    Handle<Object> bonfireMark, workbenchMark, waterPlaceMark, anvilMark, forgeMark, dummyMark, bedMark, chestMark;
    Handle<Object> _materialMark;
    // Grows with the amount there is to gather.
    Handle<Object> _materialIcon;
};

}  // namespace cinder
