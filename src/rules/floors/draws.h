#pragma once

#include <iterator>
#include <utility>

#include "engine/base/random.h"

namespace cinder {

// One entry, each as likely as the others. The list must not be empty.
template <class List>
auto PickAny(const List& list) {
    return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
}

}  // namespace cinder
