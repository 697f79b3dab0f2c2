/*
 * Finds a named control among the active objects of the scene and keeps its own object laid over
 * it, searching again in each frame that begins without a shown control.
 */
#include "views/tutorial/tutorial_pointer.h"

#include "engine/scene/world.h"
#include "engine/ui/geometry.h"

namespace cinder {
namespace {

// Searches depth first; an inactive object hides its whole subtree, even a child whose name
// matches.
Object* FindShown(Object& object, std::string_view name) {
    if (!object.IsActive()) return nullptr;
    if (object.name == name) return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void TutorialPointer::LateUpdate() {
    if (!HasTarget()) _control = FindShown(World::Current().SceneRoot(), _target);
    Object& frame = GetObject();
    frame.alpha = HasTarget() ? 1 : 0;
    if (!HasTarget()) return;

    const Rect rect = ScreenRect(*_control);
    // The padding counts on both sides: with 12, a control of 100 by 40 gets a frame of 124 by 64.
    frame.size = rect.Size() + 2 * _padding;
    MoveToScreenPoint(frame, rect.Center());
}

}  // namespace cinder
