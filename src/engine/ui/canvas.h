#pragma once

#include "engine/scene/component.h"
#include "engine/scene/listed.h"

namespace cinder {

// The root of a layer of the interface. Its rectangle is the whole screen wherever its object stands in the tree, and
// no clip above it applies. A higher order lies on top; equal orders lie in order of creation.
class Canvas final : public Component, public Listed<Canvas> {
public:
    Canvas() : Listed(this) {}
    CINDER_FIELDS(Order);

    // The shown ones, back to front.
    static std::vector<Canvas*> Stack();

    int Order = 0;
};

}  // namespace cinder
