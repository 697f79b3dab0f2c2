#include "engine/scene/clips.h"

#include <algorithm>
#include <cmath>

#include "engine/base/yaml.h"

namespace cinder {
namespace {

// Reads one state of the set.
class ClipReader {
public:
    ClipReader(ClipSet& set, AnimationClip& clip, const TemplateReader& reader)
        : _set(set), _clip(clip), _reader(reader) {}

    void Read(const Node& source) {
        if (const Node* easing = source.Find("easing")) _easing = ReadAuthored<Easing>(*easing);
        for (const auto& [key, value] : source.AsMap()) {
            if (key == "length") {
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
        std::ranges::stable_sort(_clip.events, {}, &ClipEvent::time);
        if (_clip.loop && _clip.length <= 0) source.Fail("a loop needs a length");
    }

private:
    void Reach(float time) { _clip.length = std::max(_clip.length, time); }

    void ReadNext(const Node& name) {
        _clip.next = _set.IndexOf(name.AsText());
        if (!_clip.next) name.Fail(fmt::format("there is no state '{}'", name.AsText()));
    }

    void ReadEvent(const Node& event) {
        const Node::List& parts = event.AsList();
        if (parts.size() != 2) event.Fail("an event is [time, handler]");
        _clip.events.push_back({parts[0].AsFloat(), _reader.FindHandler(parts[1].AsText(), parts[1])});
        Reach(_clip.events.back().time);
    }

    void ReadTrack(std::string_view path, const Node& keys) {
        if (keys.IsNull()) return;
        if (keys.AsList().empty()) keys.Fail("a track needs a key");
        const bool isRelative = path.starts_with('+');
        const TrackTarget target(path.substr(isRelative ? 1 : 0), _reader, keys);

        const size_t first = _clip.tracks.size();
        for (const Channel& channel : target.Channels()) _clip.tracks.push_back({ChannelIndex(channel), isRelative});
        const std::span<Track> tracks = std::span(_clip.tracks).subspan(first);
        for (const Node& key : keys.AsList()) ReadKey(key, target, tracks);
    }

    void ReadKey(const Node& key, const TrackTarget& target, std::span<Track> tracks) {
        const Node::List& parts = key.AsList();
        if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [time, value] or [time, value, easing]");
        const float time = parts[0].AsFloat();
        if (!tracks[0].keys.empty() && time < tracks[0].keys.back().time) key.Fail("keys go forward in time");

        const Vec4 value = target.ReadValue(parts[1]);
        const Easing usual = target.IsFlag() ? Easing::Step : _easing;
        const Easing easing = parts.size() == 3 ? ReadAuthored<Easing>(parts[2]) : usual;
        for (int axis = 0; Track & track : tracks) track.keys.push_back({time, value[axis++], easing});
        Reach(time);
    }

    size_t ChannelIndex(const Channel& channel) {
        const auto index = static_cast<size_t>(std::ranges::find(_set.channels, channel) - _set.channels.begin());
        if (index == _set.channels.size()) _set.channels.push_back(channel);
        return index;
    }

    ClipSet& _set;
    AnimationClip& _clip;
    const TemplateReader& _reader;
    Easing _easing = Easing::InOut;
};

}  // namespace

float Track::Sample(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = after[-1];
    return std::lerp(before.value, after->value,
                     Ease(after->easing, (time - before.time) / (after->time - before.time)));
}

std::optional<size_t> ClipSet::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? std::nullopt : std::optional<size_t>(found - clips.begin());
}

void Codec<ClipSet>::Read(const Node& node, ClipSet& set, Reader& reader) {
    const Node::Map& states = node.AsMap();
    for (const Node::Entry& state : states) set.clips.push_back({state.key});
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].value.IsNull()) continue;
        ClipReader(set, set.clips[i], TemplateReader::From(reader, node)).Read(states[i].value);
    }
}

}  // namespace cinder
