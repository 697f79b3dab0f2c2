#pragma once

#include "camp/camp_window.h"

namespace cinder {

// Offers the herb that has grown. Closing the window keeps it for later.
class CanvasHerbController final : public CampWindow {
public:
    void ApplyHerb();

    CINDER_HANDLERS(ApplyHerb, TouchClose);
};

}  // namespace cinder
