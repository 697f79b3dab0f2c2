/*
 * Searches the listed atmospheres from the back and falls back to the default air.
 */
#include "engine/render/lighting.h"

namespace cinder {

Atmosphere::Air Atmosphere::Current() {
    for (auto newest = All().rbegin(); newest != All().rend(); ++newest) {
        if ((*newest)->GetObject().IsShown()) return (*newest)->_air;
    }
    return {};
}

}  // namespace cinder
