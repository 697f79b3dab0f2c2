/*
 * Keeps the last 60 frame rates in a ring and shows their rounded mean, so that one slow frame
 * moves the number only a little.
 */
#include "core/widgets/average_fps_display.h"

#include <cmath>
#include <numeric>

#include "engine/base/build.h"
#include "engine/base/clock.h"

namespace cinder {

void AverageFPSDisplay::Start() {
    FPS->SetActive(Build::IsDebug());
}

void AverageFPSDisplay::Update() {
    // A frame without elapsed time is skipped, as its rate would divide by zero.
    if (!Build::IsDebug() || Clock::Delta() <= 0) return;
    _samples[_nextSample] = 1 / Clock::Delta();
    _nextSample = (_nextSample + 1) % averageFrameCount;
    const float mean = std::accumulate(_samples.begin(), _samples.end(), 0.0f) / averageFrameCount;
    FPSText->SetText(fmt::format("FPS: {}", std::lrint(mean)));
}

}  // namespace cinder
