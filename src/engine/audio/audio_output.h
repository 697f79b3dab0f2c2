#pragma once

#include <memory>
#include <string>

#include "engine/audio/voice_id.h"

namespace cinder {

// Where sound files are played. Calls that name a voice which has ended do nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Reads the file ahead of its first Start, which then costs a frame nothing.
    virtual void Load(const std::string& file) = 0;
    virtual void Start(VoiceId voice, const std::string& file, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Once a frame.
    virtual void Update() = 0;
};

// Makes no sound, but each voice lasts as long in game time as its file would.
std::unique_ptr<AudioOutput> MakeSilentOutput();
// The sound device or, when there is none, silence.
std::unique_ptr<AudioOutput> MakeDeviceOutput();

}  // namespace cinder
