/*
 * Ties one replaceable voice to the source and lets the audio system track the rest. _voiceClip
 * remembers what that voice was started with, as Clip may be reassigned while it plays.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace cinder {

void AudioSource::Start() {
    if (PlayOnStart) Play();
}

void AudioSource::Play() {
    Stop();
    _voice = AudioSystem::Current().Play(*this, Clip, Loop);
    _voiceClip = Clip;
}

void AudioSource::Stop() {
    AudioSystem::Current().Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    return Clip == _voiceClip && AudioSystem::Current().IsPlaying(_voice);
}

void AudioSource::PlayOneShot(const SoundClip& clip) {
    // The voice id is dropped, so Stop cannot reach a one-shot.
    AudioSystem::Current().Play(*this, clip, false);
}

}  // namespace cinder
