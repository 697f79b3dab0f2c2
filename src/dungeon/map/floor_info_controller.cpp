/*
 * Fills a panel from a ladder's record; each mark is switched on or off on every call, so one
 * panel can be reused for different records.
 */
#include "dungeon/map/floor_info_controller.h"

#include "rules/floors/ladder_record.h"

namespace cinder {
namespace {

float MaterialScale(int node) {
    // Node 1 gives 0.7, and nodes past the table give 1. The node must not be negative, since it
    // would pass the signed comparison and index before the table; ShowFloorInfo checks this
    // first.
    constexpr float SCALES[] = {0.4f, 0.7f, 1.2f};
    return node < std::ssize(SCALES) ? SCALES[node] : 1;
}

}  // namespace

void FloorInfoController::ShowFloorInfo(std::string floorName, const LadderRecord& ladderRecord) {
    _floorText->SetText(std::move(floorName));
    bonfireMark->SetActive(ladderRecord.Bonfire);
    workbenchMark->SetActive(ladderRecord.Workbench);
    waterPlaceMark->SetActive(ladderRecord.WaterPlace);
    anvilMark->SetActive(ladderRecord.Anvil);
    forgeMark->SetActive(ladderRecord.Forge);
    dummyMark->SetActive(ladderRecord.Dummy);
    bedMark->SetActive(ladderRecord.Bed);
    chestMark->SetActive(ladderRecord.Chest);
    _materialMark->SetActive(ladderRecord.Node >= 0);
    if (ladderRecord.Node >= 0) _materialIcon->scale = Vec3(MaterialScale(ladderRecord.Node));
}

}  // namespace cinder
