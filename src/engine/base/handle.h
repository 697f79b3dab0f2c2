#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace cinder {

// Something that handles can point at. Its end comes in two steps: once destroyed it reads as missing, and some time
// later it is freed.
class Tracked {
public:
    enum class State { Alive, Destroyed, Freed };

    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *_state == State::Alive; }

protected:
    void MarkDestroyed() { *_state = State::Destroyed; }

private:
    friend class HandleBase;
    std::shared_ptr<State> _state;
};

class HandleBase {
public:
    explicit operator bool() const { return _state && *_state == Tracked::State::Alive; }

protected:
    HandleBase() = default;
    explicit HandleBase(const Tracked* target);
    // Throws std::logic_error when there is no target or it has been freed.
    void RequireInMemory() const;

private:
    std::shared_ptr<const Tracked::State> _state;
};

// A reference that reads as empty once its target is destroyed. T is a Tracked or an interface of one.
//
// `->` and `*` still reach a target that was destroyed during this frame, so code that has just destroyed its own
// window can run to its end. On any other empty handle they throw.
template <class T>
class Handle : public HandleBase {
public:
    // In a template it names an object of the instance.
    static constexpr bool NAMES_INSTANCE = true;

    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* target) : HandleBase(AsTracked(target)), _target(target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return *this ? _target : nullptr; }
    T& operator*() const {
        RequireInMemory();
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    static const Tracked* AsTracked(U* target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return target;
        } else {
            return dynamic_cast<const Tracked*>(target);
        }
    }

    T* _target = nullptr;
};

}  // namespace cinder
