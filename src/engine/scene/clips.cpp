/*
 * Reads the states of a template into clips and samples their tracks. The first reading of a node
 * goes through ReadFirst, which fills that instance's set directly and leaves a plan behind; for
 * later instances Bind copies the plan's clips and looks up channels and handlers afresh. Tracks
 * refer to channels by their index in the set, so Bind must rebuild that list in the order in
 * which the first reading met them. A ClipReader handles one state and holds a reference to its
 * clip, so the set's list of clips must not grow meanwhile.
 */
#include "engine/scene/clips.h"

#include <algorithm>
#include <cmath>

#include "engine/base/yaml.h"
#include "engine/scene/template_source.h"

namespace cinder {
namespace {

// What the first reading of a template's states found that holds for every instance of it: all but the channels,
// which drive objects of the instance, and the handlers of the events. Later instances copy the clips and look only
// those up again, which spares them reading every key.
struct ClipSetPlan {
    struct Target {
        std::string path;  // as a track names it, without a "+"
        const Node* where;
    };
    // Tells where one entry of the set's channels comes from. If the first track drives a field of
    // three numbers, the entries are {0, 0}, {0, 1} and {0, 2}.
    struct Binding {
        size_t target;
        size_t channel;  // of that target's
    };
    struct Call {
        size_t clip;
        size_t event;
        std::string handler;
        const Node* where;
    };

    ClipSet clips;  // without channels, and with no handlers set
    std::vector<Target> targets;
    std::vector<Binding> channels;  // one for each of the set's
    std::vector<Call> calls;

    void Bind(ClipSet& set, const TemplateReader& reader) const {
        set.clips = clips.clips;
        std::vector<std::vector<Channel>> found;
        found.reserve(targets.size());
        for (const Target& target : targets)
            found.push_back(TrackTarget(target.path, reader, *target.where).Channels());
        set.channels.clear();
        set.channels.reserve(channels.size());
        for (const Binding& binding : channels) set.channels.push_back(found[binding.target].at(binding.channel));
        // The copied clips carry empty handlers, which are found here through the reader of the
        // new instance.
        for (const Call& call : calls) {
            set.clips[call.clip].events[call.event].handler = reader.FindHandler(call.handler, *call.where);
        }
    }
};

// Reads one state of the set, and notes in the plan how its channels and handlers were found.
class ClipReader {
public:
    ClipReader(ClipSet& set, size_t clipIndex, const TemplateReader& reader, ClipSetPlan& plan)
        : _set(set), _clip(set.clips[clipIndex]), _clipIndex(clipIndex), _reader(reader), _plan(plan) {}

    void Read(const Node& source) {
        // Read ahead of the other keys, so that it also holds for tracks written before it.
        if (const Node* easing = source.Find("easing")) _easing = ReadAuthored<Easing>(*easing);
        for (const auto& [key, value] : source.AsMap()) {
            if (key == "length") {
                // Only ever lengthens the clip: a length of 0.5 with a last key at 2 ends as 2,
                // whichever is read first.
                Reach(value.AsFloat());
            } else if (key == "loop") {
                _clip.loop = value.AsBool();
            } else if (key == "blend") {
                _clip.blend = value.AsFloat();
            } else if (key == "next") {
                ReadNext(value);
            } else if (key == "tracks") {
                for (const auto& [path, keys] : value.AsMap()) ReadTrack(path, keys);
            } else if (key == "events") {
                for (const Node& event : value.AsList()) ReadEvent(event);
            } else if (key != "easing") {
                value.Fail(fmt::format("a state has no '{}'", key));
            }
        }
        // Both lists are in the order of reading, and sort alike.
        std::ranges::stable_sort(_clip.events, {}, &ClipEvent::time);
        // Sorting can move events, so their indices are given out only after it: [0.8, a] and
        // [0.2, b] end with b at 0 and a at 1. Because both sorts are stable, events of equal time
        // keep the same order in the two lists.
        std::ranges::stable_sort(_calls, {}, &std::pair<float, ClipSetPlan::Call>::first);
        for (size_t i = 0; i < _calls.size(); ++i) {
            _calls[i].second.event = i;
            _plan.calls.push_back(std::move(_calls[i].second));
        }
        // Animator::Advance uses up the length at each turn, so a loop without one would run to
        // the bound on clips in each frame.
        if (_clip.loop && _clip.length <= 0) source.Fail("a loop needs a length");
    }

private:
    void Reach(float time) { _clip.length = std::max(_clip.length, time); }

    void ReadNext(const Node& name) {
        // ReadFirst has put in the names of all states beforehand, so a state may name one that is
        // written after it.
        _clip.next = _set.IndexOf(name.AsText());
        if (!_clip.next) name.Fail(fmt::format("there is no state '{}'", name.AsText()));
    }

    void ReadEvent(const Node& event) {
        const Node::List& parts = event.AsList();
        if (parts.size() != 2) event.Fail("an event is [time, handler]");
        _clip.events.push_back({parts[0].AsFloat(), _reader.FindHandler(parts[1].AsText(), parts[1])});
        _calls.push_back({_clip.events.back().time, {_clipIndex, 0, parts[1].AsText(), &parts[1]}});
        Reach(_clip.events.back().time);
    }

    void ReadTrack(std::string_view path, const Node& keys) {
        if (keys.IsNull()) return;
        // Track::Sample takes the first key without asking whether there is one.
        if (keys.AsList().empty()) keys.Fail("a track needs a key");
        const bool isRelative = path.starts_with('+');
        const std::string_view targetPath = path.substr(isRelative ? 1 : 0);
        const TrackTarget target(targetPath, _reader, keys);
        const size_t targetIndex = _plan.targets.size();
        _plan.targets.push_back({std::string(targetPath), &keys});

        const size_t first = _clip.tracks.size();
        for (size_t i = 0; i < target.Channels().size(); ++i) {
            const size_t known = _set.channels.size();
            _clip.tracks.push_back({ChannelIndex(target.Channels()[i]), isRelative});
            // Noted only if the channel is new to the set, which keeps the plan's channels
            // parallel to the set's. A second clip that drives the same field reuses the index and
            // adds no entry.
            if (_set.channels.size() > known) _plan.channels.push_back({targetIndex, i});
        }
        // Taken after the last push_back, which might have moved the tracks.
        const std::span<Track> tracks = std::span(_clip.tracks).subspan(first);
        for (const Node& key : keys.AsList()) ReadKey(key, target, tracks);
    }

    void ReadKey(const Node& key, const TrackTarget& target, std::span<Track> tracks) {
        const Node::List& parts = key.AsList();
        if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [time, value] or [time, value, easing]");
        const float time = parts[0].AsFloat();
        // The tracks of one target share their key times, so the first speaks for the rest. Equal
        // times are allowed and make the value jump.
        if (!tracks[0].keys.empty() && time < tracks[0].keys.back().time) key.Fail("keys go forward in time");

        const Vec4 value = target.ReadValue(parts[1]);
        const Easing usual = target.IsFlag() ? Easing::Step : _easing;
        const Easing easing = parts.size() == 3 ? ReadAuthored<Easing>(parts[2]) : usual;
        for (int axis = 0; Track & track : tracks) track.keys.push_back({time, value[axis++], easing});
        Reach(time);
    }

    size_t ChannelIndex(const Channel& channel) {
        // Channels are equal when owner and pointer are, so clips that drive the same field share
        // an index. That is how Animator::Enter sees that the new clip goes on driving a channel.
        const auto index = static_cast<size_t>(std::ranges::find(_set.channels, channel) - _set.channels.begin());
        if (index == _set.channels.size()) _set.channels.push_back(channel);
        return index;
    }

    ClipSet& _set;
    AnimationClip& _clip;
    size_t _clipIndex;
    const TemplateReader& _reader;
    ClipSetPlan& _plan;
    std::vector<std::pair<float, ClipSetPlan::Call>> _calls;  // by the time of its event
    Easing _easing = Easing::InOut;
};

ClipSetPlan ReadFirst(const Node& node, ClipSet& set, const TemplateReader& reader) {
    ClipSetPlan plan;
    const Node::Map& states = node.AsMap();
    // The set must arrive empty, since clip i is taken to be state i. The list is completed before
    // the first ClipReader takes a reference into it.
    for (const Node::Entry& state : states) set.clips.push_back({state.key});
    for (size_t i = 0; i < states.size(); ++i) {
        if (!states[i].value.IsNull()) ClipReader(set, i, reader, plan).Read(states[i].value);
    }
    plan.clips.clips = set.clips;
    // These handlers were found for the first instance, while the plan serves the later ones too.
    for (AnimationClip& clip : plan.clips.clips) {
        for (ClipEvent& event : clip.events) event.handler = {};
    }
    return plan;
}

}  // namespace

float Track::Sample(float time) const {
    // Finds the first key later than the time. Among keys of equal time the last one becomes
    // `before`, so a jump takes effect at once and the division below never has a zero divisor.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = after[-1];
    // The easing of the later key shapes the way to it. Between 0 at time 1 and 10 at time 3, a
    // time of 1.5 is a fraction of 0.25, which gives 2.5 if the easing is linear.
    return std::lerp(before.value, after->value,
                     Ease(after->easing, (time - before.time) / (after->time - before.time)));
}

std::optional<size_t> ClipSet::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? std::nullopt : std::optional<size_t>(found - clips.begin());
}

void Codec<ClipSet>::Read(const Node& node, ClipSet& set, Reader& reader) {
    static TemplateMemo<ClipSetPlan> plans;
    const TemplateReader& templates = TemplateReader::From(reader, node);
    bool isFirst = false;
    const ClipSetPlan& plan = plans.Get(node, [&] {
        isFirst = true;
        return ReadFirst(node, set, templates);
    });
    // The first reading has already filled this set, channels and handlers included.
    if (!isFirst) plan.Bind(set, templates);
}

}  // namespace cinder
