/*
 * Keeps the wanted number apart from the displayed one and moves the second to the first over the
 * frames, redrawing text and mask at each change.
 */
#include "views/widgets/fill_controller.h"

#include <cmath>

namespace cinder {

void FillController::InitValue(int value, int max) {
    _max = max;
    _target = _display = value;
    Show();
}

void FillController::SetValue(int value, int max) {
    _target = value;
    if (max != _max) InitValue(value, max);
}

void FillController::Update() {
    if (_target == _display) return;
    // Widened before the subtraction, as the difference of two ints can overflow.
    const auto gap = static_cast<float>(std::abs(int64_t{_target} - _display));
    // Rounding up keeps the step at 1 or more, so the run always arrives: a gap of 120 closes by
    // 3, a gap of 50 or less by 1.
    const int step = static_cast<int>(std::ceil(gap / CHANGE_RATE));
    _display += _target > _display ? step : -step;
    Show();
}

void FillController::Show() {
    if (_fillText) {
        _fillText->SetText(_isShowMax && _max > 0 ? fmt::format("{}/{}", _display, _max) : std::to_string(_display));
    }
    if (_fillMask) _fillMask->FillAmount = _max > 0 ? static_cast<float>(_display) / static_cast<float>(_max) : 0;
}

}  // namespace cinder
