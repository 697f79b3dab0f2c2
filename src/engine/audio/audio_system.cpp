/*
 * Hands out voice ids, starts clips on the output and keeps a list of voices with the source
 * behind each. Update compares every voice with its source once a frame, then drops those that the
 * output no longer plays. The constructor registers the one instance that Current gives out.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"

namespace cinder {
namespace {

AudioSystem* current = nullptr;

float VolumeOf(const AudioSource& source) {
    // A volume of 1.5 counts as 1, and a hidden source gives 0 while its voice keeps running.
    return source.GetObject().IsShown() ? std::clamp(source.Volume, 0.0f, 1.0f) : 0;
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output) : _output(std::move(output)) {
    // Thrown before current is replaced. The destructor does not run for an object whose
    // constructor threw, so the first system stays registered.
    if (current) throw std::logic_error("there is already an audio system");
    current = this;
}

AudioSystem::~AudioSystem() {
    current = nullptr;
}

AudioSystem& AudioSystem::Current() {
    if (!current) throw std::logic_error("there is no audio system");
    return *current;
}

void AudioSystem::Prepare(std::span<const SoundClip> clips) {
    for (const SoundClip& clip : clips) {
        if (const std::optional<std::string> file =
                clip ? FindAssetFile(AssetKind::Sound, clip.Name()) : std::nullopt) {
            _output->Load(*file);
        }
    }
}

VoiceId AudioSystem::Play(AudioSource& source, const SoundClip& clip, bool loop) {
    if (!clip) return 0;
    const std::optional<std::string> file = FindAssetFile(AssetKind::Sound, clip.Name());
    if (!file) {
        Log::Error("There is no sound '{}'", clip.Name());
        return 0;
    }
    // Counted up before use, so the first id is 1 and 0 stays free to mean no voice.
    const VoiceId id = ++_lastVoice;
    _voices.push_back({id, &source, clip, VolumeOf(source)});
    _output->Start(id, *file, loop, VolumeOf(source));
    if (OnPlay) OnPlay(clip);
    return id;
}

void AudioSystem::Stop(VoiceId id) {
    _output->Stop(id);
    std::erase_if(_voices, [id](const Voice& voice) { return voice.id == id; });
}

void AudioSystem::Update() {
    for (Voice& voice : _voices) {
        // The handle is empty once its source is destroyed. Stopping the voice here leaves its
        // entry to the sweep below, as erasing inside the loop would upset the iteration.
        if (!voice.source) {
            _output->Stop(voice.id);
        } else if (const float volume = VolumeOf(*voice.source); volume != voice.volume) {
            voice.volume = volume;
            _output->SetVolume(voice.id, volume);
        }
    }
    // Comes before the sweep, so that voices which the output finds ended in this frame leave the
    // list in the same frame.
    _output->Update();
    std::erase_if(_voices, [this](const Voice& voice) { return !IsPlaying(voice.id); });
}

}  // namespace cinder
