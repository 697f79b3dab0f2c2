#pragma once

#include "engine/scene/component.h"

namespace cinder {

// While it is shut, the targets at and below this object hear nothing, but still cover what is behind them.
class PointerGate final : public Component {
public:
    CINDER_FIELDS(IsOpen);

    bool IsOpen = true;
};

}  // namespace cinder
