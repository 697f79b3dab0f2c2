#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"
#include "rules/run/current_game.h"

namespace cinder {

// A member's name is the ID of its effect.
CINDER_ENUM(SECode, Start, Levelup, Money, Trade, Equipment, Item, Skill, Craft, Move, DealCard, PlayCard, Turnover,
            Damage, Success, Fail, Target, Defeated, BossDefeated, Win, Encount, Cheer, Cat, Katsu, LastBossVoice1,
            LastBossVoice2, Inn, EnemyAction, Adopt, Move2);

struct SEParams {
    std::string ID;
    SoundClip Clip;

    CINDER_FIELDS(ID, Clip);
};

// Plays the music and effects of the whole game and keeps the two volume settings.
class SoundManager final : public Component, public Singleton<SoundManager>, public ISoundPlayer {
public:
    static constexpr float BGM_VOLUME_RATE = 0.25f;
    static constexpr float SE_VOLUME_RATE = 1;
    static constexpr char BGM_VOLUME_KEY[] = "BGMVOLUME";
    static constexpr char SE_VOLUME_KEY[] = "SEVOLUME";

    // These two give the stored setting, which is not the one in effect until SaveVolume.
    float BGMVolume() const;
    float SEVolume() const;
    void SetBGMVolume(float volume);
    void SetSEVolume(float volume);
    void SaveVolume();

    // A piece that is already playing goes on without restarting.
    void PlayBGM(const SoundClip& clip);
    void PlaySubBGM(const SoundClip& clip);
    void StopBGM();

    void PlayTitleBGM() { PlayBGM(TitleBGM); }
    void PlayDungeonBGM() { PlayBGM(DungeonBGM); }
    void PlayBattleBGM() { PlayBGM(BattleBGM); }
    void PlayLastBattleBGM() { PlayBGM(LastBattleBGM); }
    void PlayEndingBGM() { PlayBGM(EndingBGM); }
    void PlayBlizzard() { PlaySubBGM(LastBattleBGM2); }

    // Effects overlap. An unknown ID or an empty clip plays nothing.
    void PlaySE(std::string_view id) override;
    void PlaySE(SECode code) { PlaySE(NameOf(code)); }
    void PlaySE(const SoundClip& clip);

    void PlayTouchSE() { PlaySE(TouchClip); }
    void PlayCancelSE() { PlaySE(CancelClip); }
    void PlayErrorSE() { PlaySE(ErrorClip); }

    CINDER_FIELDS(TitleBGM, DungeonBGM, BattleBGM, LastBattleBGM, LastBattleBGM2, EndingBGM, TouchClip, CancelClip,
                  ErrorClip, BGMSource, BGMSource2, SESource, SEParamsList);

private:
    void OnCreate() override;
    void Start() override;

    float bgmVolume = 1;
    float seVolume = 1;
    SoundClip TitleBGM, DungeonBGM, BattleBGM, LastBattleBGM, LastBattleBGM2, EndingBGM;
    SoundClip TouchClip, CancelClip, ErrorClip;
    Handle<AudioSource> BGMSource, BGMSource2, SESource;
    std::vector<SEParams> SEParamsList;
};

}  // namespace cinder
