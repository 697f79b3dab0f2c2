#pragma once

#include "engine/scene/object.h"

// Where things are on the canvas. "Screen" points are canvas units from the screen's lower left, as the pointer gives
// them; "local" points are measured from an object's pivot. All of these run the layouts that bear on the object, so
// they hold right after it is created or moved, shown or not.
namespace cinder {

// Before scale and rotation.
Vec2 RectSize(const Object& object);
// The upright box around the object's rectangle.
Rect ScreenRect(const Object& object);

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);
Vec2 LocalToScreen(const Object& object, Vec2 localPoint);
// Sets the object's position so that its pivot lies on that point.
void MoveToScreenPoint(Object& object, Vec2 screenPoint);

}  // namespace cinder
