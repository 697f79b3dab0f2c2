#pragma once

#include "engine/base/handle.h"

namespace cinder {

// What the camp's windows need of the scene in which the party stands. They also work without one.
class ICampSite {
public:
    // The scene's director enters itself here.
    static inline Handle<ICampSite> Current;

    virtual ~ICampSite() = default;
    // The party stops looking at the ground.
    virtual void EndLookDown() = 0;
    // Shows and sounds the herb taking effect.
    virtual void EffectHerb() = 0;
};

}  // namespace cinder
