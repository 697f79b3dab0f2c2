#include "views/tutorial/tutorial_pointer.h"

#include "engine/scene/world.h"
#include "engine/ui/geometry.h"

namespace cinder {

void TutorialPointer::LateUpdate() {
    if (!_control) _control = World::Current().SceneRoot().Find(_target);
    Object& frame = GetObject();
    frame.alpha = HasTarget() ? 1 : 0;
    if (!HasTarget()) return;

    const Rect rect = ScreenRect(*_control);
    frame.size = rect.Size() + 2 * _padding;
    MoveToScreenPoint(frame, rect.Center());
}

}  // namespace cinder
