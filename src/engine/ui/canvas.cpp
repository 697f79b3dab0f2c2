/*
 * Filters a copy of the canvas list, then sorts it stably so that equal orders keep their
 * sequence.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

namespace cinder {

std::vector<Canvas*> Canvas::Stack() {
    std::vector<Canvas*> stack = All();
    std::erase_if(stack, [](const Canvas* canvas) { return !canvas->GetObject().IsShown(); });
    std::ranges::stable_sort(stack, {}, &Canvas::Order);
    return stack;
}

}  // namespace cinder
