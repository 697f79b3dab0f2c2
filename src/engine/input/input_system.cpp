/*
 * Queues events as they arrive and, at each BeginFrame, applies them from the front until one has
 * to wait. An Apply that returns false leaves its event at the front, and everything behind it
 * waits as well, so the order holds across frames. Whether to wait is mostly decided by comparing
 * the present state with _keysBefore and _wasHeld, which is why BeginFrame saves those first. The
 * bindings are read once, in the constructor, into bit sets that Input tests against the held
 * keys.
 */
#include "engine/input/input_system.h"

#include "engine/base/yaml.h"

namespace cinder {
namespace {

InputSystem* current = nullptr;

struct AxisBinding {
    std::vector<Key> negative;
    std::vector<Key> positive;

    CINDER_FIELDS(negative, positive);
};

std::bitset<KEY_COUNT> SetOf(const std::vector<Key>& keys) {
    std::bitset<KEY_COUNT> set;
    for (const Key key : keys) set.set(ToInt(key));
    return set;
}

template <class T>
const T& Bound(const StringMap<T>& bindings, std::string_view name) {
    const auto found = bindings.find(name);
    if (found == bindings.end()) throw DataError(fmt::format("input.yaml does not bind \"{}\"", name));
    return found->second;
}

}  // namespace

InputSystem::InputSystem() {
    if (current) throw std::logic_error("there is already an input system");
    LoadBindings();
    // Set last: if LoadBindings throws, the destructor does not run, and an earlier assignment
    // would leave a dangling pointer.
    current = this;
}

InputSystem::~InputSystem() {
    current = nullptr;
}

InputSystem& InputSystem::Current() {
    if (!current) throw std::logic_error("there is no input system");
    return *current;
}

void InputSystem::LoadBindings() {
    const Node file = LoadYaml("input.yaml");
    for (const auto& [name, node] : file.At("axes").AsMap()) {
        const auto binding = ReadAuthored<AxisBinding>(node);
        _axes[name] = {SetOf(binding.negative), SetOf(binding.positive)};
    }
    for (const auto& [name, node] : file.At("buttons").AsMap()) {
        _buttons[name] = SetOf(ReadAuthored<std::vector<Key>>(node));
    }
}

const InputSystem::KeySet& InputSystem::ButtonKeys(std::string_view name) const {
    return Bound(_buttons, name);
}

const InputSystem::Axis& InputSystem::AxisKeys(std::string_view name) const {
    return Bound(_axes, name);
}

void InputSystem::BeginFrame() {
    _keysBefore = _keys;
    _wasHeld = _isHeld;
    _wheel = 0;
    _typedText.clear();
    _editKeys.clear();

    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!_queue.empty() && std::visit(apply, _queue.front())) _queue.pop_front();
}

bool InputSystem::Apply(const input_event::Pointer& event) {
    using Phase = input_event::Pointer::Phase;
    // Moves wait too, so that a press or a release is seen where it happened.
    if (_isHeld != _wasHeld) return false;

    // While one finger holds the pointer, events of another are dropped, except a Down with
    // multi-touch on.
    if (_isHeld && event.finger != _finger) {
        if (!_isMultiTouch || event.phase != Phase::Down) return true;
        // The old finger's hold ends in this frame while the new Down stays queued. The next frame
        // starts with nothing held and takes it as a fresh press, so a change of finger shows as
        // an up, then a down.
        _isHeld = false;
        return false;
    }
    _pointerPosition = event.position;
    _finger = event.finger;
    if (event.phase != Phase::Move) _isHeld = event.phase == Phase::Down;
    return true;
}

bool InputSystem::Apply(const input_event::Wheel& event) {
    _wheel += event.notches;
    return true;
}

bool InputSystem::Apply(const input_event::KeyChange& event) {
    const size_t index = ToInt(event.key);
    if (event.isDown && _isTextInputOn && IsOnKeyboard(event.key)) {
        _typingKeys.set(index);
        return ApplyEditKey(event.key);
    }
    // The release ends the typing mark, so the next press can reach a button again.
    if (!event.isDown) _typingKeys.reset(index);
    if (_typingKeys[index] || _keys[index] == event.isDown) return true;
    // The key has already changed in this frame. A down and an up sent together thus show as a
    // press in one frame and a release in the next.
    if (_keys[index] != _keysBefore[index]) return false;
    _keys[index] = event.isDown;
    return true;
}

bool InputSystem::ApplyEditKey(Key key) {
    // The two enums are matched by name, so an EditKey must be spelled like its Key. Keys without
    // a namesake, such as Space, are used up without effect here.
    const std::optional<EditKey> editKey = ParseEnum<EditKey>(NameOf(key));
    // While the input method composes, these keys are its own.
    if (!editKey || !_composition.empty()) return true;
    // Text typed before this key must be read first: "ab" followed by Backspace takes two frames.
    // Text that follows an edit key waits in the same way.
    if (!_typedText.empty()) return false;
    _editKeys.push_back(*editKey);
    return true;
}

bool InputSystem::Apply(const input_event::Text& event) {
    if (!_isTextInputOn) return true;
    if (!_editKeys.empty()) return false;
    _typedText += event.text;
    _composition.clear();
    return true;
}

bool InputSystem::Apply(const input_event::Composition& event) {
    if (_isTextInputOn) _composition = event.text;
    return true;
}

// The releases will go to another window, so they are made up here.
bool InputSystem::Apply(const input_event::FocusLost&) {
    // Clearing the state now could hide a press that no frame has shown yet, so earlier changes
    // get their frame first. What is still held then reports a release.
    if (_isHeld != _wasHeld || _keys != _keysBefore) return false;
    _keys.reset();
    _typingKeys.reset();
    _isHeld = false;
    _composition.clear();
    return true;
}

}  // namespace cinder
