#include "engine/scene/routine.h"

#include "engine/base/clock.h"

namespace cinder {

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    // Frame lengths are floats: without some slack, six sixtieths could fall just short of a tenth.
    constexpr double SLACK = 1e-5;
    wakeTime = Clock::Now() + seconds.value - SLACK;
    wakeFrame = Clock::Frame() + 1;
    return {};
}

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

void Routine::ResumeIfDue() {
    const promise_type& wait = _coroutine.promise();
    if (!IsDone() && Clock::Frame() >= wait.wakeFrame && Clock::Now() >= wait.wakeTime) _coroutine.resume();
}

}  // namespace cinder
