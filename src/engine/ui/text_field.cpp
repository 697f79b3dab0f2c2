/*
 * Edits a text held as code points, and shows it through a label, a placeholder and a caret. One
 * field at most has the keyboard, named by the shared handle focused, and Focus and Blur switch
 * text input along with it. ReadKeyboard applies a frame's typing and passes the result to the
 * label; LateUpdate then places the caret and slides the label. The cursor stays between 0 and the
 * content's length, on which the edits rely.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/ui/placement.h"

namespace cinder {
namespace {

constexpr char32_t MASK = U'•';
constexpr double BLINK_SECONDS = 1.1;

Handle<TextField> focused;

}  // namespace

std::string TextField::GetText() const {
    return ToUtf8(_content);
}

void TextField::SetText(std::string_view text) {
    _content = ToCodePoints(text);
    _cursor = _content.size();
    ShowContent();
}

TextField* TextField::Focused() {
    return focused.Get();
}

void TextField::Focus() {
    if (focused == this) return;
    // Blur does nothing unless its field is the focused one, so it has to run before the handle
    // changes.
    if (focused) focused->Blur();
    focused = this;
    _cursor = _content.size();
    _lastEditTime = Clock::Now();
    Input::StartTextInput();
}

void TextField::Blur() {
    // OnDestroy calls this on any field, and one without the keyboard must not stop another's
    // typing.
    if (focused != this) return;
    focused = nullptr;
    _composition.clear();
    ShowContent();
    Input::StopTextInput();
}

void TextField::OnPointerClick() {
    Focus();
}

void TextField::ReadKeyboard() {
    if (!GetObject().IsShown()) return Blur();
    _composition = ToCodePoints(Input::Composition());
    Insert(ToCodePoints(Input::TypedText()));
    // Loops over a copy, as a key may call Blur and so stop text input midway.
    for (const EditKey key : std::vector(Input::EditKeys())) Press(key);
    ShowContent();
}

void TextField::Insert(std::u32string_view typed) {
    for (const char32_t code : typed) {
        // The limit counts code points, and whatever lies beyond it is dropped.
        if (MaxLength > 0 && std::ssize(_content) >= MaxLength) return;
        const bool isControl = code < U' ' || code == 0x7F;
        if (isControl && !(IsMultiline && code == U'\n')) continue;
        _content.insert(_cursor++, 1, code);
        _lastEditTime = Clock::Now();
    }
}

void TextField::Press(EditKey key) {
    _lastEditTime = Clock::Now();
    switch (key) {
        case EditKey::Backspace:
            if (_cursor > 0) _content.erase(--_cursor, 1);
            break;
        // At the end of the content this erases nothing.
        case EditKey::Delete: _content.erase(_cursor, 1); break;
        // Subtracts 1 or 0, as an unsigned cursor would wrap around below 0.
        case EditKey::Left: _cursor -= _cursor > 0; break;
        case EditKey::Right: _cursor += _cursor < _content.size(); break;
        case EditKey::Home: _cursor = 0; break;
        case EditKey::End: _cursor = _content.size(); break;
        case EditKey::Enter: IsMultiline ? Insert(U"\n") : Blur(); break;
        case EditKey::Escape:
        case EditKey::Tab: Blur(); break;
    }
}

void TextField::ShowContent() {
    // The composition is shown at the cursor but kept out of _content, so GetText leaves it out
    // until it is committed.
    std::u32string shown = std::u32string(_content).insert(_cursor, _composition);
    if (IsMasked) shown.assign(shown.size(), MASK);
    if (_label) _label->SetText(ToUtf8(shown));
    if (_placeholder) _placeholder->SetActive(shown.empty());
}

void TextField::LateUpdate() {
    // Lit for the first 0.55 s of each 1.1 s; an edit restarts the count, so the caret stays
    // visible during typing.
    const bool isLit = std::fmod(Clock::Now() - _lastEditTime, BLINK_SECONDS) < BLINK_SECONDS / 2;
    if (_caret) _caret->SetActive(focused == this && isLit);
    if (!_label) return;
    _label->Wrap = IsMultiline;
    // A field without the keyboard goes back to showing its start.
    _label->GetObject().position = Vec3(0);
    if (focused == this) ShowCaret();
}

void TextField::ShowCaret() {
    Object& label = _label->GetObject();
    const Vec2 caret = _label->CaretPosition(_cursor + _composition.size());
    if (_caret) _caret->position = {caret, 0};

    const Rect view = Placement::Find(label).rect;
    const float margin = _label->Size / 2;
    // Slides left only once the caret passes the margin: with a right edge of 200, a margin of 20
    // and the caret at 250, the label moves by -70 and the caret lands at 180. The next line does
    // the same upwards for a caret below the view.
    label.position.x = IsMultiline ? 0 : std::min(0.0f, view.max.x - margin - caret.x);
    label.position.y = IsMultiline ? std::max(0.0f, view.min.y + margin - caret.y) : 0;
}

}  // namespace cinder
