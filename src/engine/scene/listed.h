#pragma once

#include <vector>

namespace cinder {

// Keeps a list of every T, so that a system (the renderer, the canvas) need not search the tree for its components.
// The list is in order of creation and holds a destroyed one until it is freed: skip those whose object is not shown.
template <class T>
class Listed {
public:
    static const std::vector<T*>& All() { return _all; }

protected:
    // T passes itself: `Light() : Listed(this) {}`.
    explicit Listed(T* self) : _self(self) { _all.push_back(self); }
    ~Listed() { std::erase(_all, _self); }

private:
    T* _self;
    static inline std::vector<T*> _all;
};

}  // namespace cinder
