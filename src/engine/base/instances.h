#pragma once

#include <stdexcept>
#include <vector>

namespace cinder {

// The living instances of a service, for its static Current(). They may end in any order.
template <class T>
class Instances {
public:
    static void Add(T* instance) { _all.push_back(instance); }
    static void Remove(T* instance) { std::erase(_all, instance); }
    static T& Newest() {
        if (_all.empty()) throw std::logic_error("A service is used while none is running.");
        return *_all.back();
    }

private:
    static inline std::vector<T*> _all;
};

}  // namespace cinder
