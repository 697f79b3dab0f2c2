/*
 * Answers where objects lie by arranging the layouts around them first and reading sizes or
 * placements after, an order that keeps stale layouts out of the results.
 */
#include "engine/ui/geometry.h"

#include "engine/ui/layout.h"
#include "engine/ui/placement.h"

namespace cinder {
namespace {

Placement Settled(const Object& object) {
    ArrangeAround(object);
    return Placement::Find(object);
}

}  // namespace

Vec2 RectSize(const Object& object) {
    ArrangeAround(object);
    return SizeOf(object);
}

Rect ScreenRect(const Object& object) {
    const Placement placement = Settled(object);
    return placement.BoundsOf(placement.rect);
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return Settled(object).ToLocal(screenPoint);
}

Vec2 LocalToScreen(const Object& object, Vec2 localPoint) {
    return Settled(object).ToScreen(localPoint);
}

void MoveToScreenPoint(Object& object, Vec2 screenPoint) {
    if (!object.Parent()) return;
    const Placement parent = Settled(*object.Parent());
    // Positions count from the anchor point, which counts from the parent's lower left: a local x
    // of 70, a left side at -50 and an anchor at 40 give 80.
    const Vec2 offset = parent.ToLocal(screenPoint) - parent.rect.min - AnchorPoint(object, parent.rect.Size());
    object.position = {offset, object.position.z};
}

}  // namespace cinder
