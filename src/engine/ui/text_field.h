#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

namespace cinder {

enum class EditKey : int;

// Text that the player types. A tap gives it the keyboard; a press elsewhere, Enter or hiding it takes that away.
class TextField final : public Component, public PointerHandler {
public:
    CINDER_FIELDS(IsMasked, IsMultiline, MaxLength, _label, _placeholder, _caret);

    std::string GetText() const;
    void SetText(std::string_view text);

    // The field that has the keyboard, if any.
    static TextField* Focused();
    void Focus();
    void Blur();
    // Takes this frame's typing; the canvas calls it on the focused field.
    void ReadKeyboard();

    void OnPointerClick() override;

    // Shows a dot for each character.
    bool IsMasked = false;
    // Enter starts a new line.
    bool IsMultiline = false;
    // How many characters can be typed; 0 for any number.
    int MaxLength = 0;

protected:
    void LateUpdate() override;
    void OnDestroy() override { Blur(); }

private:
    void Insert(std::u32string_view typed);
    void Press(EditKey key);
    void ShowContent();
    void ShowCaret();

    // Fills its parent, which clips it, and slides to keep the caret in view.
    Handle<Text> _label;
    // Shown while the field is empty.
    Handle<Object> _placeholder;
    // A child of the label.
    Handle<Object> _caret;

    std::u32string _content;
    std::u32string _composition;  // what the input method has not yet committed
    size_t _cursor = 0;
    double _lastEditTime = 0;
};

}  // namespace cinder
