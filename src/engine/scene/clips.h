#pragma once

#include "engine/scene/channels.h"
#include "engine/scene/easing.h"

namespace cinder {

// One channel's keys within a clip.
struct Track {
    struct Key {
        float time;
        float value;
        Easing easing;
    };

    size_t channel = 0;
    // The keys are offsets from the channel's rest value.
    bool isRelative = false;
    std::vector<Key> keys;  // at least one, in order of time

    float Sample(float time) const;
};

struct ClipEvent {
    float time;
    Action handler;
};

// A state of an animator, and what it plays.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    // Seconds over which the pose before it gives way.
    float blend = 0;
    // The state that follows; without one the last pose is held.
    std::optional<size_t> next;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // in order of time
};

// The "states" of an Animator, bound to the objects of one instance.
struct ClipSet {
    static constexpr bool NAMES_INSTANCE = true;

    std::vector<AnimationClip> clips;
    std::vector<Channel> channels;

    std::optional<size_t> IndexOf(std::string_view name) const;
};

template <>
struct Codec<ClipSet> {
    static void Read(const Node& node, ClipSet& set, Reader& reader);
};

}  // namespace cinder
