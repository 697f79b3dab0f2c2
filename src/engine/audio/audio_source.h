#pragma once

#include "engine/audio/voice_id.h"
#include "engine/scene/component.h"

namespace cinder {

// Plays one clip that can be stopped and looped, and any number of one-shots over it. All of it follows Volume, and
// all of it ends with the source.
class AudioSource final : public Component {
public:
    CINDER_FIELDS(Clip, Loop, Volume, PlayOnStart);

    // Plays Clip from its beginning, in place of what the last call played.
    void Play();
    // Leaves the one-shots alone.
    void Stop();
    // Whether Clip is playing: false once another clip has been put there.
    bool IsPlaying() const;
    void PlayOneShot(const SoundClip& clip);

    SoundClip Clip;
    bool Loop = false;
    // From 0 to 1. It is silent while its object is hidden.
    float Volume = 1;
    bool PlayOnStart = false;

protected:
    void Start() override;

private:
    VoiceId _voice = 0;
    SoundClip _voiceClip;
};

}  // namespace cinder
