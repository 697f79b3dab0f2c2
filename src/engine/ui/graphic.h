#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace cinder {

class Painter;

// Something drawn in its object's rectangle, under the object's children.
class Graphic : public Component {
public:
    virtual void Paint(Painter& painter, const Rect& rect) = 0;

    cinder::Color Color;
};

}  // namespace cinder
