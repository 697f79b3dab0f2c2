/*
 * Passes each frame's input, arranging and drawing on to the parts that do them, and finds which
 * object lies under a screen point. The search takes the canvases from the top of the stack down,
 * and in each tree the children before their parent and the last child first, so what is drawn
 * last is found first. Being found and hearing the pointer are separate questions: PointerTargetAt
 * can return a disabled button, which HearsPointer then turns down.
 */
#include "engine/ui/ui_system.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/clip.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_gate.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace cinder {
namespace {

// An image counts only when it is set to block, but a handler or a scroll view counts even on an
// object with no image.
bool TakesPointer(const Object& object) {
    const Image* image = object.GetComponent<Image>();
    return (image && image->BlocksPointer) || object.GetComponent<PointerHandler>() ||
           object.GetComponent<ScrollView>();
}

// Looks at components only where the point is inside a rectangle, which spares nearly all objects.
Object* FindTarget(Object& object, const Placement& placement, Vec2 point, const Canvas& canvas) {
    const std::vector<Object*>& children = object.Children();
    // The last drawn is the first hit. (clang 14 cannot compile the standard library's range views.)
    for (auto next = children.rbegin(); next != children.rend(); ++next) {
        Object* child = *next;
        if (!child->IsActive()) continue;
        if (Object* target = FindTarget(*child, placement.Of(*child), point, canvas)) {
            // Giving up here, without trying the other children, loses nothing: the same clip cuts
            // them off at this point too, and the object itself does not contain it.
            const bool isClipped = object.GetComponent<Clip>() && !placement.Contains(point);
            return isClipped ? nullptr : target;
        }
    }
    const bool isHit = placement.Contains(point) && TakesPointer(object);
    // An object whose nearest canvas is another one is passed over, so that a nested canvas is hit
    // in its own place in the stack and not in that of the outer one.
    return isHit && object.GetComponentInParent<Canvas>() == &canvas ? &object : nullptr;
}

}  // namespace

// Defaulted here and not in the header, where CanvasRenderer is only declared: unique_ptr needs
// the whole type to delete it.
UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

void UiSystem::ProcessInput() {
    if (TextField* field = TextField::Focused()) field->ReadKeyboard();
    _pointer.Process();
}

void UiSystem::Layout() {
    ArrangeAll();
    for (ScrollView* view : ScrollView::All()) {
        if (view->GetObject().IsShown()) view->Arrange();
    }
}

void UiSystem::Draw() {
    // Made at the first draw, so that input and layout can run before there is a graphics context.
    if (!_renderer) _renderer = std::make_unique<CanvasRenderer>();
    _renderer->Draw();
}

Object* UiSystem::PointerTargetAt(Vec2 point) {
    const Placement screen = Placement::OfScreen();
    if (!screen.Contains(point)) return nullptr;
    const std::vector<Canvas*> stack = Canvas::Stack();
    for (auto canvas = stack.rbegin(); canvas != stack.rend(); ++canvas) {
        if (Object* target = FindTarget((*canvas)->GetObject(), screen, point, **canvas)) return target;
    }
    return nullptr;
}

bool UiSystem::HearsPointer(const Object& target) {
    const Button* button = target.GetComponent<Button>();
    if (button && !button->Interactable) return false;
    // Gates count on the target and on all its ancestors, while a Button counts only on the target
    // itself.
    for (const Object* object = &target; object; object = object->Parent()) {
        const PointerGate* gate = object->GetComponent<PointerGate>();
        if (gate && !gate->IsOpen) return false;
    }
    return true;
}

void RegisterUiComponents() {
    RegisterComponents<Canvas, Image, Text, Clip, RowLayout, ColumnLayout, GridLayout, LayoutItem, ScrollView, Slider,
                       TextField, Button, PointerGate>();
}

}  // namespace cinder
