#pragma once

#include "engine/ui/text.h"

namespace cinder {

// A typewriter that adds to what its text already shows.
class TextEpilogueController final : public Component {
public:
    CINDER_FIELDS(MainText, _displaySpeed);

    // Types one unit every `displaySpeed` seconds. The action runs a second after the end.
    void SetText(std::string text, Action action, float displaySpeed);
    // Starts a new line at once.
    void SetReturn();

    Handle<Text> MainText;

private:
    void Update() override;
    // Makes what is on the screen the fixed start, and leaves in `_text` what is still to come.
    void KeepTyped();
    void Show();
    Routine Finish();

    float _displaySpeed = 0.05f;
    bool _isDisplaying = false;
    float _time = 0;
    int _currentIndex = 0;
    int _length = 0;
    std::string _before;
    std::string _text;
    Action _action;
};

}  // namespace cinder
