/*
 * Turns the pointer's place along the track into Value while held, and each frame shows Value,
 * clamped to 0 to 1, in the fill and the knob.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/placement.h"

namespace cinder {

void Slider::OnPointerDown() {
    _isHeld = true;
    FollowPointer();
}

void Slider::OnPointerUp() {
    _isHeld = false;
    FollowPointer();
}

void Slider::Update() {
    if (_isHeld) FollowPointer();
}

void Slider::LateUpdate() {
    const float shown = std::clamp(Value, 0.0f, 1.0f);
    if (_fill) _fill->FillAmount = shown;
    if (_knob) _knob->anchors.x = _knob->anchors.z = shown;
}

void Slider::FollowPointer() {
    // Without a knob, the slider's own rectangle is the track.
    const Placement track = Placement::Find(_knob ? *_knob->Parent() : GetObject());
    const float along = track.ToLocal(Input::PointerPosition()).x - track.rect.min.x;
    // The lower bound of 1 keeps a track without width from dividing by zero.
    const float value = std::clamp(along / std::max(track.rect.Size().x, 1.0f), 0.0f, 1.0f);
    // Value is stored before the action runs, so the action reads the new one, and a pointer held
    // still runs nothing.
    if (std::exchange(Value, value) != value) RunIfSet(OnValueChanged);
}

}  // namespace cinder
