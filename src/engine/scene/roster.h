#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cinder {

class Component;

// Components in order of creation, for one kind of frame callback. A visit goes through them while the callbacks
// add and remove others, just as a walk over every component would: one added ahead of the visit's place is
// reached in the same visit, one added behind it waits for the next, and one removed is not reached.
class Roster {
public:
    // `order` is the component's place in the order of creation.
    void Add(Component& component, uint64_t order);
    void Remove(uint64_t order);

    template <class Visit>
    void VisitAll(Visit visit) {
        Compact();
        const Visiting visiting(*this);
        for (_next = 0; _next < _entries.size(); ++_next) {
            if (Component* component = _entries[_next].component) visit(*component);
        }
    }

private:
    struct Entry {
        uint64_t order;
        Component* component;  // null once removed, until the next visit closes the gap
    };
    struct Visiting {
        explicit Visiting(Roster& roster) : roster(roster) { roster._isVisiting = true; }
        ~Visiting() { roster._isVisiting = false; }
        Roster& roster;
    };

    std::vector<Entry>::iterator Find(uint64_t order);
    void Compact();

    std::vector<Entry> _entries;
    size_t _gaps = 0;
    size_t _next = 0;
    bool _isVisiting = false;
};

}  // namespace cinder
