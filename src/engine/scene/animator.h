#pragma once

#include "engine/scene/clips.h"
#include "engine/scene/component.h"

namespace cinder {

// Taken when its one condition holds in one of the `from` states, or in any state when it names none. Only a trigger
// restarts the state that is already playing.
struct Transition {
    std::vector<std::string> from;
    std::string to;
    std::string trigger;
    std::string when;    // this boolean is true
    std::string unless;  // this boolean is false
    const Node* source = nullptr;
};

template <>
struct Codec<Transition> {
    static void Read(const Node& node, Transition& transition, Reader& reader);
};

// A state machine over keyframe clips, steered by named booleans and triggers. It starts in its first state and runs
// while its object is shown. docs/templates.md describes how one is written.
//
// A clip's event fires exactly once each time the clip passes it, however long the frame was. What the running clip
// does not drive goes back to the value that the template gave it, and is then left alone.
class Animator final : public Component {
public:
    CINDER_FIELDS(_states, _transitions, Speed);

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    // A trigger stays set until a transition takes it. One that no transition knows is ignored.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }
    bool HasParameter(std::string_view parameter) const;

    // Starts that state at once, without blending.
    void Play(std::string_view state);
    const std::string& StateName() const { return _states.clips[_current].name; }
    // Whether a state that does not loop has reached its end.
    bool IsFinished() const;

    float Speed = 1;

protected:
    void OnCreate() override;

private:
    friend class World;

    struct ChannelState {
        float rest = 0;
        float blendFrom = 0;
        bool isDriven = false;     // by the running clip
        bool isReturning = false;  // to rest, after an earlier clip drove it
    };

    void Advance(float seconds);
    bool Applies(const Transition& transition) const;
    void TakeTransition();
    void Enter(size_t state, float blend);
    // False when a handler has destroyed the animator or changed its state.
    bool FireEventsUpTo(float time);
    void ApplyPose();

    ClipSet _states;
    std::vector<Transition> _transitions;
    std::vector<std::string> _setParameters;
    std::vector<ChannelState> _channels;

    size_t _current = 0;
    float _time = 0;
    size_t _nextEvent = 0;
    float _blend = 0;
    float _blendTime = 0;
    int _entryCount = 0;
    bool _isSettled = false;
};

}  // namespace cinder
