#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace cinder {

// The frame rate over the last second or so, in the debug build alone.
class AverageFPSDisplay final : public Component {
public:
    CINDER_FIELDS(FPS, FPSText);

private:
    static constexpr size_t averageFrameCount = 60;

    void Start() override;
    void Update() override;

    Handle<Object> FPS;
    Handle<Text> FPSText;
    std::array<float, averageFrameCount> _samples{};
    size_t _nextSample = 0;
};

}  // namespace cinder
