#pragma once

#include <functional>
#include <span>

#include "engine/audio/audio_output.h"
#include "engine/base/asset.h"
#include "engine/base/handle.h"

namespace cinder {

class AudioSource;

// Keeps what is playing in step with the sources that play it. There is one at a time.
class AudioSystem {
public:
    struct Voice {
        VoiceId id;
        Handle<AudioSource> source;
        SoundClip clip;
        float volume;
    };

    explicit AudioSystem(std::unique_ptr<AudioOutput> output);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();

    // Reads these clips now, so that the frame that first plays one does not. One that does not exist is left for Play
    // to report.
    void Prepare(std::span<const SoundClip> clips);
    // Gives 0 for no clip, and for one that does not exist, which is logged as an error.
    VoiceId Play(AudioSource& source, const SoundClip& clip, bool loop);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const { return _output->IsPlaying(voice); }
    // Once a frame: passes volumes on, and ends the voices of destroyed sources.
    void Update();

    const std::vector<Voice>& Voices() const { return _voices; }
    // Hears of every clip that starts.
    std::function<void(const SoundClip&)> OnPlay;

private:
    std::unique_ptr<AudioOutput> _output;
    std::vector<Voice> _voices;
    VoiceId _lastVoice = 0;
};

}  // namespace cinder
