#pragma once

#include "engine/scene/object.h"

namespace cinder {

class ScrollView;

// Turns the pointer's state into the events of PointerHandler and the drags of ScrollView.
class PointerRouter {
public:
    void Process();

private:
    void Hover(const Handle<Object>& listener);
    void Press(const Handle<Object>& target, const Handle<Object>& listener, Vec2 position);
    void Move(Vec2 position);
    void Release(const Handle<Object>& listener);

    Handle<Object> _hovered;
    Handle<Object> _pressed;
    Handle<ScrollView> _grabbed;
    bool _isDragging = false;
    Vec2 _pressPosition{0};
    Vec2 _lastPosition{0};
};

}  // namespace cinder
