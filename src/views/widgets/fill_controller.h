#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cinder {

// A bar, with its number, that runs towards each new value.
class FillController final : public Component {
public:
    // Each frame closes one part in this many of the gap, rounded up.
    static constexpr float CHANGE_RATE = 50;

    CINDER_FIELDS(_fillMask, _fillText, _isShowMax);

    // Jumps to the value.
    void InitValue(int value, int max);
    // Runs to it, unless the maximum is a new one.
    void SetValue(int value, int max);

private:
    void Update() override;
    void Show();

    Handle<Image> _fillMask;
    Handle<Text> _fillText;
    bool _isShowMax = false;
    int _max = 0;
    int _target = 0;
    int _display = 0;
};

}  // namespace cinder
