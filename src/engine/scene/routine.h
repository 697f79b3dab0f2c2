#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace cinder {

// Resumes on the first later frame by which that much game time has passed.
struct Seconds {
    float value;
};
struct NextFrame {};

// A coroutine that a component starts and owns (Component::StartRoutine). It runs at once up to its first wait,
// goes on while its object is hidden and dies with it.
//
// It can await Seconds and NextFrame and nothing else, on purpose: g++ 12 frees a temporary twice when it stands in
// a co_await expression. For the same reason of lifetime, a routine takes its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double wakeTime = 0;
        int64_t wakeFrame = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Seconds seconds);
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool IsDone() const { return _coroutine.done(); }
    void ResumeIfDue();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

}  // namespace cinder
