#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace cinder {

// A text that shows the translation of its LocalizeID, or types a message out unit by unit.
class TextLocalizeController final : public Component {
public:
    // The Text on its own object, unless set.
    Handle<Text> MainText;
    std::string LocalizeID;
    // Seconds for each step.
    float DisplaySpeed = 0.03f;

    CINDER_FIELDS(MainText, LocalizeID, DisplaySpeed);

    bool IsDisplaying() const { return _isDisplaying; }

    // Both are ignored while it is typing. With `clearTime` above 0 the text is emptied that many seconds later.
    void DisplayText(std::string text, float clearTime);
    void DisplayText(std::string text, Action callback);
    // Shows all of it at once. The callback does not run; it stays for the next typing that ends by itself.
    void FullText();
    void ResetText();

private:
    void OnCreate() override;
    void Update() override;

    void BeginTyping(std::string text);
    // False when the clear countdown has to wait this frame.
    bool TypeStep();

    bool _isDisplaying = false;
    std::string _text;
    int _length = 0;
    int _currentIndex = 0;
    float _time = 0;
    float _clearTime = 0;
    Action _callback;
};

}  // namespace cinder
