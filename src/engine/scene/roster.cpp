#include "engine/scene/roster.h"

#include <algorithm>

namespace cinder {

std::vector<Roster::Entry>::iterator Roster::Find(uint64_t order) {
    return std::ranges::lower_bound(_entries, order, {}, &Entry::order);
}

void Roster::Add(Component& component, uint64_t order) {
    const auto place = Find(order);
    if (place != _entries.end() && place->order == order) {
        if (!place->component) --_gaps;
        place->component = &component;
        return;
    }
    const size_t index = place - _entries.begin();
    _entries.insert(place, {order, &component});
    // What was being visited has moved one along.
    if (_isVisiting && index <= _next) ++_next;
}

void Roster::Remove(uint64_t order) {
    const auto place = Find(order);
    if (place == _entries.end() || place->order != order || !place->component) return;
    // Closing the gap now could make a visit skip the one after it, and removing many at once would be slow.
    place->component = nullptr;
    ++_gaps;
}

void Roster::Compact() {
    if (_gaps == 0) return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.component; });
    _gaps = 0;
}

}  // namespace cinder
