/*
 * Turns each frame's pointer state into handler events and list scrolling. Process finds the
 * target, then runs hover, press or move, release and wheel in that order. A press remembers both
 * the pressed object and the list around it, until a drag gives up the first or a release clears
 * both.
 */
#include "engine/ui/pointer_router.h"

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"

namespace cinder {
namespace {

// A finger wanders this far during an honest tap.
constexpr float DRAG_THRESHOLD = 24;

// A handler may destroy the object or add components to it.
void Send(const Handle<Object>& object, void (PointerHandler::*event)()) {
    // The handle and the count are checked again at each step, and an index stays valid when the
    // vector grows.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (auto* handler = dynamic_cast<PointerHandler*>(object->Components()[i].get())) (handler->*event)();
    }
}

ScrollView* ListAround(const Handle<Object>& target) {
    ScrollView* list = target ? target->GetComponentInParent<ScrollView>() : nullptr;
    return list && UiSystem::HearsPointer(list->GetObject()) ? list : nullptr;
}

}  // namespace

void PointerRouter::Process() {
    const Vec2 position = Input::PointerPosition();
    const bool isResting = !Input::IsPointerHeld() && !Input::IsPointerUp() && position == _lastPosition;
    if (isResting && Input::WheelDelta() == 0) return;

    const Handle<Object> target = UiSystem::PointerTargetAt(position);
    // The target is what lies under the pointer, the listener only one that may hear it. A target
    // that hears nothing still takes the focus from a text field and can scroll its list.
    const Handle<Object> listener = target && UiSystem::HearsPointer(*target) ? target : nullptr;
    Hover(listener);
    if (Input::IsPointerDown()) {
        Press(target, listener, position);
    } else {
        Move(position);
    }
    if (Input::IsPointerUp()) Release(listener);
    if (Input::WheelDelta() != 0) {
        if (ScrollView* list = ListAround(target)) list->Turn(Input::WheelDelta());
    }
    _lastPosition = position;
}

void PointerRouter::Hover(const Handle<Object>& listener) {
    if (listener == _hovered) return;
    // The new state is stored before any handler runs.
    Send(std::exchange(_hovered, listener), &PointerHandler::OnPointerExit);
    Send(listener, &PointerHandler::OnPointerEnter);
}

void PointerRouter::Press(const Handle<Object>& target, const Handle<Object>& listener, Vec2 position) {
    TextField* field = TextField::Focused();
    if (field && target != &field->GetObject()) field->Blur();

    _pressed = listener;
    _pressPosition = position;
    _isDragging = false;
    // A press on a slider grabs no list, so dragging it does not scroll.
    _grabbed = target && !target->GetComponent<Slider>() ? ListAround(target) : nullptr;
    if (_grabbed) _grabbed->Grab();
    Send(listener, &PointerHandler::OnPointerDown);
}

void PointerRouter::Move(Vec2 position) {
    if (!_grabbed) return;
    if (_isDragging) return _grabbed->Drag(position.y - _lastPosition.y);
    if (glm::distance(position, _pressPosition) < DRAG_THRESHOLD) return;

    _isDragging = true;
    // The first drag makes up the whole way since the press: from 100 by way of 110 to 130 it
    // passes 30, later ones only each frame's step.
    _grabbed->Drag(position.y - _pressPosition.y);
    // Emptying _pressed keeps Release from sending a second OnPointerUp or a click.
    Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
}

void PointerRouter::Release(const Handle<Object>& listener) {
    if (const Handle<ScrollView> list = std::exchange(_grabbed, nullptr)) list->Release();
    const Handle<Object> pressed = std::exchange(_pressed, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp);
    // Asked again, because OnPointerUp may have destroyed the object or shut its gate.
    if (pressed && pressed == listener && UiSystem::HearsPointer(*pressed)) {
        Send(pressed, &PointerHandler::OnPointerClick);
    }
}

}  // namespace cinder
