/*
 * Bounds the exit number and the gathering level, both allowing -1 for none.
 */
#include "rules/floors/ladder_record.h"

#include "rules/floors/map_record.h"

namespace cinder {

bool LadderRecord::IsSound() const {
    return LadderNo >= -1 && LadderNo < MapRecord::LadderNum && Node >= -1 && Node < NODE_KINDS;
}

}  // namespace cinder
