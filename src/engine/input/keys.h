#pragma once

#include "engine/base/enum.h"

namespace cinder {

// Everything that is either down or up: the keyboard's keys by their place, then the pad's buttons and the four ways
// of its left stick.
// clang-format off
CINDER_ENUM(Key,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Enter, Space, Escape, Tab, Backspace, Delete, Home, End,
    PadA, PadB, PadX, PadY, PadLB, PadRB, PadLeft, PadRight, PadUp, PadDown,
    StickLeft, StickRight, StickUp, StickDown);
// clang-format on

inline constexpr size_t KEY_COUNT = ToInt(Key::StickDown) + 1;

constexpr bool IsOnKeyboard(Key key) {
    return key < Key::PadA;
}

// The keys that mean something to a text field.
CINDER_ENUM(EditKey, Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab);

}  // namespace cinder
