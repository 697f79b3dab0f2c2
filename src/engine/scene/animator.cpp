/*
 * Plays one clip at a time and blends into it from the values found when its state was entered.
 * Advance takes at most one transition, moves the clocks, then repeats three steps while clips
 * end: write the pose, fire the events, pass on to what follows. Enter is the one way into a state
 * and needs _channels filled, which runs parallel to _states.channels. Event handlers may change
 * the state or destroy the animator, so _entryCount shows whether a state was entered during a
 * call.
 */
#include "engine/scene/animator.h"

#include <algorithm>
#include <cmath>

namespace cinder {

void Codec<Transition>::Read(const Node& node, Transition& transition, Reader& reader) {
    static constexpr std::string_view NAMES[] = {"from", "to", "trigger", "when", "unless"};
    FieldList fields;
    fields.Add(NAMES, transition.from, transition.to, transition.trigger, transition.when, transition.unless);
    reader.ReadFields(node, fields);
    transition.source = &node;
    // Exactly two of the three must be empty: a trigger alone gives 0 + 1 + 1 = 2, none of them
    // gives 3, and a pair gives 1.
    if (transition.trigger.empty() + transition.when.empty() + transition.unless.empty() != 2) {
        node.Fail("a transition has one of 'trigger', 'when' and 'unless'");
    }
}

void Animator::OnCreate() {
    // One nameless, empty clip keeps _current = 0 a valid index.
    if (_states.clips.empty()) _states.clips.emplace_back();
    // TakeTransition dereferences the result of IndexOf unchecked and counts on this check of the
    // names.
    for (const Transition& transition : _transitions) {
        const auto require = [&](const std::string& state) {
            if (!_states.IndexOf(state)) transition.source->Fail(fmt::format("there is no state '{}'", state));
        };
        std::ranges::for_each(transition.from, require);
        require(transition.to);
    }
    // The rest values have to be read before the first pose overwrites them.
    for (const Channel& channel : _states.channels) _channels.push_back({.rest = channel.Get()});
    Enter(0, 0);
    ApplyPose();
}

void Animator::SetBool(std::string_view parameter, bool value) {
    std::erase(_setParameters, parameter);
    if (value) _setParameters.emplace_back(parameter);
}

bool Animator::GetBool(std::string_view parameter) const {
    return std::ranges::find(_setParameters, parameter) != _setParameters.end();
}

bool Animator::HasParameter(std::string_view parameter) const {
    return std::ranges::any_of(_transitions, [&](const Transition& transition) {
        return transition.trigger == parameter || transition.when == parameter || transition.unless == parameter;
    });
}

void Animator::Play(std::string_view state) {
    const std::optional<size_t> index = _states.IndexOf(state);
    if (!index) throw DataError(fmt::format("the animator of '{}' has no state '{}'", GetObject().name, state));
    // An event at time 0 does not fire here but in the next Advance.
    Enter(*index, 0);
    ApplyPose();
}

bool Animator::IsFinished() const {
    const AnimationClip& clip = _states.clips[_current];
    return !clip.loop && _time >= clip.length;
}

void Animator::Advance(float seconds) {
    TakeTransition();
    _time += seconds;
    _blendTime += seconds;

    // A long frame may pass the end of several clips. The bound stops a ring of empty ones.
    constexpr int MAX_CLIPS_IN_A_FRAME = 1000;
    for (int passed = 0; passed < MAX_CLIPS_IN_A_FRAME; ++passed) {
        const AnimationClip& clip = _states.clips[_current];
        ApplyPose();
        if (!FireEventsUpTo(_time) || _time < clip.length) return;

        // The time left over is not lost: a loop of length 1 at time 2.5 goes round twice and ends
        // at 0.5.
        const float excess = _time - clip.length;
        if (clip.loop) {
            _nextEvent = 0;
        } else if (clip.next) {
            // Enter zeroes both clocks, so the excess is given back to the blend here and to _time
            // below.
            Enter(*clip.next, _states.clips[*clip.next].blend);
            _blendTime = excess;
        } else {
            _time = clip.length;
            return;
        }
        _time = excess;
    }
}

bool Animator::Applies(const Transition& transition) const {
    if (!transition.from.empty() && std::ranges::find(transition.from, StateName()) == transition.from.end()) {
        return false;
    }
    if (!transition.trigger.empty()) return GetBool(transition.trigger);
    // Otherwise a boolean that keeps its value would restart the state at each Advance.
    if (transition.to == StateName()) return false;
    return transition.when.empty() ? !GetBool(transition.unless) : GetBool(transition.when);
}

// The first transition that applies wins, in the order they are written; triggers of the others
// stay set.
void Animator::TakeTransition() {
    for (const Transition& transition : _transitions) {
        if (!Applies(transition)) continue;
        ResetTrigger(transition.trigger);
        const size_t state = *_states.IndexOf(transition.to);
        return Enter(state, _states.clips[state].blend);
    }
}

void Animator::Enter(size_t state, float blend) {
    _current = state;
    _time = 0;
    _nextEvent = 0;
    _blend = blend;
    _blendTime = 0;
    _isSettled = false;
    ++_entryCount;

    // A channel that loses its driver starts returning to rest, and one already on its way goes on
    // from its present value. The new clip's tracks claim their channels afterwards, which cancels
    // the return for those.
    for (size_t i = 0; i < _channels.size(); ++i) {
        ChannelState& channel = _channels[i];
        channel.blendFrom = _states.channels[i].Get();
        channel.isReturning |= std::exchange(channel.isDriven, false);
    }
    for (const Track& track : _states.clips[state].tracks) {
        _channels[track.channel].isDriven = true;
        _channels[track.channel].isReturning = false;
    }
}

bool Animator::FireEventsUpTo(float time) {
    const std::vector<ClipEvent>& events = _states.clips[_current].events;
    const int entry = _entryCount;
    while (_nextEvent < events.size() && events[_nextEvent].time <= time) {
        // The index moves on before the handler runs. Moved afterwards, it would spoil the 0 that
        // Enter sets when the handler changes the state.
        events[_nextEvent++].handler();
        if (!IsAlive() || _entryCount != entry) return false;
    }
    return true;
}

void Animator::ApplyPose() {
    if (_isSettled) return;
    // The comparison also catches a blend of 0, which would otherwise be a division by zero.
    const float weight = _blendTime >= _blend ? 1 : Ease(Easing::InOut, _blendTime / _blend);
    // A flag that blends from off to on switches when the weight brings the value to 0.5, the
    // threshold in Channel::Set.
    const auto apply = [&](size_t channel, float value) {
        _states.channels[channel].Set(std::lerp(_channels[channel].blendFrom, value, weight));
    };

    for (const Track& track : _states.clips[_current].tracks) {
        apply(track.channel, track.Sample(_time) + (track.isRelative ? _channels[track.channel].rest : 0));
    }
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (!_channels[i].isReturning) continue;
        apply(i, _channels[i].rest);
        // The last write has a weight of 1 and lands exactly on the rest value; from then on the
        // channel is not written.
        _channels[i].isReturning = weight < 1;
    }
    // Ends the writing until the next Enter, so values set by other code hold once the clip is
    // over.
    _isSettled = weight == 1 && IsFinished();
}

}  // namespace cinder
