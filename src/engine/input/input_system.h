#pragma once

#include <bitset>
#include <deque>
#include <variant>

#include "engine/base/string_map.h"
#include "engine/base/vectors.h"
#include "engine/input/keys.h"

namespace cinder {

// What a back end, or a test, reports. Positions are in canvas units.
namespace input_event {

struct Pointer {
    enum class Phase { Down, Move, Up };

    Phase phase;
    Vec2 position;
    int64_t finger = 0;
};
struct Wheel {
    float notches;
};
// Down again without an Up between is the keyboard's repeat.
struct KeyChange {
    Key key;
    bool isDown;
};
struct Text {
    std::string text;
};
struct Composition {
    std::string text;
};
struct FocusLost {};

using Any = std::variant<Pointer, Wheel, KeyChange, Text, Composition, FocusLost>;

}  // namespace input_event

// Turns a stream of events into the state of each frame, which Input reads. There is one at a time.
class InputSystem {
public:
    // Reads the bindings from input.yaml.
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();

    void Send(input_event::Any event) { _queue.push_back(std::move(event)); }
    // Applies the events in order, up to one that would undo what an earlier one did in this frame.
    void BeginFrame();
    bool HasPendingEvents() const { return !_queue.empty(); }

private:
    friend class Input;
    using KeySet = std::bitset<KEY_COUNT>;

    struct Axis {
        KeySet negative;
        KeySet positive;
    };

    void LoadBindings();
    const KeySet& ButtonKeys(std::string_view name) const;
    const Axis& AxisKeys(std::string_view name) const;

    // Each gives false when the event has to wait for the next frame.
    bool Apply(const input_event::Pointer& event);
    bool Apply(const input_event::Wheel& event);
    bool Apply(const input_event::KeyChange& event);
    bool Apply(const input_event::Text& event);
    bool Apply(const input_event::Composition& event);
    bool Apply(const input_event::FocusLost& event);
    bool ApplyEditKey(Key key);

    StringMap<Axis> _axes;
    StringMap<KeySet> _buttons;
    std::deque<input_event::Any> _queue;

    KeySet _keys;
    KeySet _keysBefore;
    // Pressed while they wrote text: their repeats must not press a button once the text field is left.
    KeySet _typingKeys;

    Vec2 _pointerPosition{0};
    int64_t _finger = 0;
    bool _isHeld = false;
    bool _wasHeld = false;
    bool _isMultiTouch = false;
    float _wheel = 0;

    bool _isTextInputOn = false;
    std::string _typedText;
    std::string _composition;
    std::vector<EditKey> _editKeys;
};

}  // namespace cinder
