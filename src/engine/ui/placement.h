#pragma once

#include "engine/scene/object.h"

namespace cinder {

// An object's rectangle around its pivot, and how that lies on the screen. It reflects the objects' fields as they
// stand; geometry.h runs the layouts first.
struct Placement {
    Rect rect;
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    static Placement OfScreen();
    static Placement Find(const Object& object);
    // That of a child of the object placed here.
    Placement Of(const Object& child) const;

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    // The pivot, when the object is scaled to nothing.
    Vec2 ToLocal(Vec2 screenPoint) const;
    Rect BoundsOf(const Rect& local) const;
    bool Contains(Vec2 screenPoint) const;
    bool IsOnlyMoved() const { return xAxis == Vec2(1, 0) && yAxis == Vec2(0, 1); }
    void ScaleAboutCenter(float scale);
};

// The size of an object's rectangle, given its parent's or by asking its ancestors.
Vec2 SizeWithin(const Object& object, Vec2 parentSize);
Vec2 SizeOf(const Object& object);
// Changes `size` so that the rectangle gets that length, whatever the anchors.
void SetLength(Object& object, int axis, float length, Vec2 parentSize);
// Where the object's pivot lies when its position is zero, from the lower left corner of its parent.
Vec2 AnchorPoint(const Object& object, Vec2 parentSize);

}  // namespace cinder
