/*
 * Follows an object's anchors, pivot, position, rotation and scale down from the screen to find
 * where its rectangle lies. Placement::Find climbs to the nearest object that fills the screen, a
 * root or a canvas, and applies Of on the way back. The size functions below it use the same
 * anchors without rotation or scale.
 */
#include "engine/ui/placement.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/base/screen.h"
#include "engine/ui/canvas.h"

namespace cinder {
namespace {

Vec2 AnchorSpan(const Object& object) {
    return {object.anchors.z - object.anchors.x, object.anchors.w - object.anchors.y};
}

bool FillsScreen(const Object& object) {
    return !object.Parent() || object.GetComponent<Canvas>();
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Placement Placement::OfScreen() {
    // The rectangle is centred on its origin, so its lower left corner lands on 0, 0 of the
    // screen.
    const Vec2 half = Screen::Size() / 2.0f;
    return {.rect = {-half, half}, .origin = half};
}

Placement Placement::Find(const Object& object) {
    return FillsScreen(object) ? OfScreen() : Find(*object.Parent()).Of(object);
}

Placement Placement::Of(const Object& child) const {
    const Vec2 ownSize = rect.Size();
    const Vec2 size = SizeWithin(child, ownSize);
    // The rectangle is laid around the pivot: a width of 100 with a pivot of 0.25 runs from -25 to
    // 75.
    const Vec2 low = -size * child.pivot;
    Placement placed{
        {low, low + size}, ToScreen(rect.min + AnchorPoint(child, ownSize) + Vec2(child.position)), xAxis, yAxis};
    if (child.rotation.z != 0) {
        const float sine = std::sin(glm::radians(child.rotation.z));
        const float cosine = std::cos(glm::radians(child.rotation.z));
        // Turns counterclockwise for positive angles. Scaling comes afterwards, so it acts along
        // the child's own turned axes.
        placed.xAxis = xAxis * cosine + yAxis * sine;
        placed.yAxis = yAxis * cosine - xAxis * sine;
    }
    placed.xAxis *= child.scale.x;
    placed.yAxis *= child.scale.y;
    return placed;
}

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
    const float area = Cross(xAxis, yAxis);
    const Vec2 offset = screenPoint - origin;
    // Solves origin + xAxis * x + yAxis * y = screenPoint; the area is 0 when the axes are
    // parallel or vanish.
    return area == 0 ? Vec2(0) : Vec2(Cross(offset, yAxis), Cross(xAxis, offset)) / area;
}

Rect Placement::BoundsOf(const Rect& local) const {
    const Vec2 center = ToScreen(local.Center());
    const Vec2 half = local.Size() / 2.0f;
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    return {center - reach, center + reach};
}

bool Placement::Contains(Vec2 screenPoint) const {
    // Without the first test an object scaled to nothing would contain every point, because
    // ToLocal answers with the pivot.
    return Cross(xAxis, yAxis) != 0 && rect.Contains(ToLocal(screenPoint));
}

void Placement::ScaleAboutCenter(float scale) {
    // Moves the origin so that the centre stays put, and needs the axes as they were before
    // scaling.
    origin = ToScreen(rect.Center() * (1 - scale));
    xAxis *= scale;
    yAxis *= scale;
}

Vec2 SizeWithin(const Object& object, Vec2 parentSize) {
    return AnchorSpan(object) * parentSize + object.size;
}

Vec2 SizeOf(const Object& object) {
    if (FillsScreen(object)) return Screen::Size();
    return AnchorSpan(object) == Vec2(0) ? object.size : SizeWithin(object, SizeOf(*object.Parent()));
}

void SetLength(Object& object, int axis, float length, Vec2 parentSize) {
    // The reverse of SizeWithin: a length of 250 across half of a parent of 400 stores 50. It may
    // be negative.
    object.size[axis] = length - AnchorSpan(object)[axis] * parentSize[axis];
}

Vec2 AnchorPoint(const Object& object, Vec2 parentSize) {
    return (Vec2(object.anchors) + AnchorSpan(object) * object.pivot) * parentSize;
}

}  // namespace cinder
