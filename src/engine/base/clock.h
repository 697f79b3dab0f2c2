#pragma once

#include <cstdint>

namespace cinder {

// Game time. It stands still within a frame.
class Clock {
public:
    // The length of this frame in seconds.
    static float Delta() { return _delta; }
    // Seconds since the first frame.
    static double Now() { return _now; }
    static int64_t Frame() { return _frame; }

    // For the frame loop alone.
    static void Advance(float seconds) {
        _delta = seconds;
        _now += seconds;
        ++_frame;
    }
    static void Reset() {
        _delta = 0;
        _now = 0;
        _frame = 0;
    }

private:
    static inline float _delta = 0;
    static inline double _now = 0;
    static inline int64_t _frame = 0;
};

}  // namespace cinder
