/*
 * Walks the tree of each shown canvas depth first and hands its graphics to one painter, between
 * Begin and Finish. The state is passed by value, so a tint, scale or clip reaches the object's
 * descendants but not its siblings.
 */
#include "engine/ui/canvas_renderer.h"

#include "engine/base/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"

namespace cinder {

void CanvasRenderer::Draw() {
    _painter.Begin();
    for (const Canvas* canvas : Canvas::Stack()) {
        Color tint;
        // Starts at the parent, since DrawObject applies the canvas object's own alpha.
        for (const Object* above = canvas->GetObject().Parent(); above; above = above->Parent()) tint.a *= above->alpha;
        DrawObject(canvas->GetObject(), {Placement::OfScreen(), tint, {Vec2(0), Screen::Size()}});
    }
    _painter.Finish();
}

void CanvasRenderer::DrawObject(const Object& object, Painter::State state) {
    state.tint.a *= object.alpha;
    if (state.tint.a <= 0) return;
    if (const Button* button = object.GetComponent<Button>()) {
        state.tint = state.tint * button->Tint();
        state.placement.ScaleAboutCenter(button->Scale());
    }

    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || graphic->Color.a <= 0) continue;
        _painter.SetState(state);
        graphic->Paint(_painter, state.placement.rect);
    }

    // Set after the object's own graphics, which it therefore does not cut.
    if (object.GetComponent<Clip>()) {
        state.clip = Intersection(state.clip, state.placement.BoundsOf(state.placement.rect));
    }
    for (const Object* child : object.Children()) {
        // A nested canvas has its own turn in the stack.
        if (!child->IsActive() || child->GetComponent<Canvas>()) continue;
        DrawObject(*child, {state.placement.Of(*child), state.tint, state.clip});
    }
}

}  // namespace cinder
