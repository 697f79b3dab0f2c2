/*
 * Drives two music sources, so that a second track can sound along with the first, and one source
 * for effects. Each volume exists twice: in the preference store and in a member that the setters
 * apply to the sources at once. Start passes the stored values through the setters, and SaveVolume
 * writes the members back.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/storage/preference_store.h"

namespace cinder {
namespace {

// An empty clip leaves the source as it is. Play is called only on a source that is not playing,
// so asking again for the current piece does not restart it.
void KeepPlaying(AudioSource& source, const SoundClip& clip) {
    if (!clip) return;
    source.Clip = clip;
    if (!source.IsPlaying()) source.Play();
}

}  // namespace

void SoundManager::OnCreate() {
    // Only the instance that is kept may enter itself in the game's links, or a duplicate would
    // take its place there.
    if (KeepFirstInstance()) CurrentGame::Links().sound = this;
}

void SoundManager::Start() {
    SetBGMVolume(BGMVolume());
    SetSEVolume(SEVolume());
    // Effects are short and come at moments that matter, such as a touch or a card, so each is read once now.
    std::vector<SoundClip> effects{TouchClip, CancelClip, ErrorClip};
    for (const SEParams& effect : SEParamsList) effects.push_back(effect.Clip);
    AudioSystem::Current().Prepare(effects);
}

float SoundManager::BGMVolume() const {
    return PreferenceStore::Current().GetFloat(BGM_VOLUME_KEY, 1);
}

float SoundManager::SEVolume() const {
    return PreferenceStore::Current().GetFloat(SE_VOLUME_KEY, 1);
}

void SoundManager::SetBGMVolume(float volume) {
    // The member holds the plain setting, which is what SaveVolume stores. The rate scales only
    // what the sources get: a setting of 0.8 plays at 0.8 * 0.25 = 0.2.
    bgmVolume = std::clamp(volume, 0.0f, 1.0f);
    BGMSource->Volume = bgmVolume * BGM_VOLUME_RATE;
    BGMSource2->Volume = bgmVolume * BGM_VOLUME_RATE;
}

void SoundManager::SetSEVolume(float volume) {
    seVolume = std::clamp(volume, 0.0f, 1.0f);
    SESource->Volume = seVolume * SE_VOLUME_RATE;
}

void SoundManager::SaveVolume() {
    PreferenceStore& preferences = PreferenceStore::Current();
    if (!preferences.SetFloat(BGM_VOLUME_KEY, bgmVolume) || !preferences.SetFloat(SE_VOLUME_KEY, seVolume)) {
        Log::Warning("The volumes could not be stored.");
    }
}

void SoundManager::PlayBGM(const SoundClip& clip) {
    KeepPlaying(*BGMSource, clip);
}

void SoundManager::PlaySubBGM(const SoundClip& clip) {
    KeepPlaying(*BGMSource2, clip);
}

void SoundManager::StopBGM() {
    BGMSource->Stop();
    BGMSource2->Stop();
}

void SoundManager::PlaySE(std::string_view id) {
    // The first entry with the ID wins if there are several.
    const auto entry = std::ranges::find(SEParamsList, id, &SEParams::ID);
    if (entry != SEParamsList.end()) PlaySE(entry->Clip);
}

void SoundManager::PlaySE(const SoundClip& clip) {
    if (clip) SESource->PlayOneShot(clip);
}

}  // namespace cinder
