#pragma once

#include "engine/ui/text.h"

namespace cinder {

// A number that counts towards its value, by one each frame.
class TextNumController final : public Component {
public:
    CINDER_FIELDS(_text);

    int GetText() const { return _realValue; }
    void SetText(int value) { _realValue = value; }

private:
    void Update() override;

    Handle<Text> _text;
    int _displayValue = 0;
    int _realValue = 0;
};

}  // namespace cinder
