/*
 * Moves an offset by drag, wheel and glide, then places the content and the bar from it. Drag,
 * Turn, SetOffset and Update do not check the range; Arrange clamps the offset, and as it does so
 * through SetOffset, a glide stops at either end. Update lets the view coast only while it is not
 * held.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/ui/placement.h"

namespace cinder {
namespace {

constexpr float WHEEL_STEP = 140;
constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.03f;
constexpr float SLOWEST_GLIDE = 30;
constexpr float FASTEST_GLIDE = 6000;
// The speed of a drag is averaged over about this long, as pointer events do not keep step with the frames.
constexpr float SPEED_SMOOTHING_SECONDS = 0.04f;
constexpr float SHORTEST_BAR = 60;

}  // namespace

float ScrollView::MaxOffset() const {
    return Content ? std::max(0.0f, SizeOf(*Content).y - SizeOf(GetObject()).y) : 0;
}

void ScrollView::SetOffset(float offset) {
    _offset = offset;
    _velocity = 0;
}

void ScrollView::ScrollToEnd() {
    SetOffset(std::numeric_limits<float>::max());
}

void ScrollView::Grab() {
    _isHeld = true;
    _velocity = 0;
}

void ScrollView::Drag(float distance) {
    _offset += distance;
    // A frame that took no time gives no speed, but its distance still counts.
    if (Clock::Delta() <= 0) return;
    const float speed = std::clamp(distance / Clock::Delta(), -FASTEST_GLIDE, FASTEST_GLIDE);
    // A frame of 0.02 s moves the velocity halfway to the new speed, and one of 0.04 s or more
    // replaces it.
    _velocity = std::lerp(_velocity, speed, std::min(1.0f, Clock::Delta() / SPEED_SMOOTHING_SECONDS));
}

void ScrollView::Turn(float wheelNotches) {
    SetOffset(_offset - wheelNotches * WHEEL_STEP);
}

void ScrollView::Update() {
    if (_isHeld) return;
    if (std::abs(_velocity) < SLOWEST_GLIDE) _velocity = 0;
    _offset += _velocity * Clock::Delta();
    // The power makes the slowing independent of the frame rate: from 6000, a glide reaches 30 in
    // about a second and a half.
    _velocity *= std::pow(SPEED_LEFT_AFTER_A_SECOND, Clock::Delta());
}

void ScrollView::Arrange() {
    const float range = MaxOffset();
    if (_offset < 0 || _offset > range) SetOffset(std::clamp(_offset, 0.0f, range));
    if (Content) Content->position.y = _offset;
    if (!Bar) return;

    Bar->SetActive(range > 0);
    if (!Bar->IsActive()) return;
    const float view = SizeOf(GetObject()).y;
    const float track = std::max(SizeOf(*Bar->Parent()).y, SHORTEST_BAR);
    const float length = std::max(view / (view + range), SHORTEST_BAR / track);
    // With a view of 600 and a range of 1800 the length is 0.25, so at offset 900 the thumb spans
    // 0.375 to 0.625. A range of 0 has returned above and never divides.
    Bar->anchors.w = 1 - (1 - length) * _offset / range;
    Bar->anchors.y = Bar->anchors.w - length;
}

}  // namespace cinder
