#pragma once

#include <functional>

namespace cinder {

// A callback that may be empty.
using Action = std::function<void()>;

// Takes its own copy, so the callback may replace or destroy the variable that held it.
inline void RunIfSet(Action action) {
    if (action) action();
}

}  // namespace cinder
