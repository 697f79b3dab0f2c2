#pragma once

#include "engine/scene/component.h"
#include "engine/scene/listed.h"

namespace cinder {

// Moves Content, a child that hangs from its top edge, up and down by drag and wheel. It takes the pointer for its
// rectangle, and takes over a press on anything inside it once that turns into a drag. Give the object a Clip too.
class ScrollView final : public Component, public Listed<ScrollView> {
public:
    ScrollView() : Listed(this) {}
    CINDER_FIELDS(Content, Bar);

    // How much of the content lies above the view.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    // Each is brought within range at the next layout, so it may be called right after filling the list.
    void SetOffset(float offset);
    void ScrollToTop() { SetOffset(0); }
    void ScrollToEnd();

    // For the pointer: one call of Drag for each frame of a drag, with the distance moved upwards.
    void Grab();
    void Drag(float distance);
    void Release() { _isHeld = false; }
    void Turn(float wheelNotches);

    // Places the content and the bar; part of the canvas's layout.
    void Arrange();

    Handle<Object> Content;
    // Optional: a thumb, which slides down its parent and is hidden while everything fits.
    Handle<Object> Bar;

protected:
    void Update() override;

private:
    float _offset = 0;
    float _velocity = 0;
    bool _isHeld = false;
};

}  // namespace cinder
