#pragma once

#include "engine/base/fields.h"

namespace cinder {

// One exit of a floor, and what it promises of the floor below.
struct LadderRecord {
    static constexpr int NODE_KINDS = 3;

    int LadderNo = -1;  // -1 for no exit
    bool Bonfire = false;
    bool Workbench = false;
    bool WaterPlace = false;
    bool Anvil = false;
    bool Forge = false;
    bool Dummy = false;
    bool Bed = false;
    bool Chest = false;
    int Node = -1;  // how rich its gathering is, or -1

    LadderRecord() = default;
    explicit LadderRecord(int ladderNo) : LadderNo(ladderNo) {}
    bool operator==(const LadderRecord&) const = default;

    bool IsSound() const;

    CINDER_FIELDS(LadderNo, Bonfire, Workbench, WaterPlace, Anvil, Forge, Dummy, Bed, Chest, Node);
};

}  // namespace cinder
