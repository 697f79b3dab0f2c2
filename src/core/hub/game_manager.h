#pragma once

#include "core/hub/director.h"
#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/scene/singleton.h"
#include "engine/ui/text.h"
#include "rules/run/current_game.h"
#include "rules/run/scene_name.h"

namespace cinder {

class CanvasTransitionController;

// The party's body in the dungeon, as far as the end of a run needs it.
class IMortalParty {
public:
    virtual ~IMortalParty() = default;
    virtual void OnDie() = 0;
};

// The hub that every scene reaches. It holds the saved game, knows the running scene's director, keeps the list of
// modal windows, changes scenes behind the curtain, ends a lost run and captures the log.
class GameManager final : public Component, public Singleton<GameManager>, public IRunHost {
public:
    using StatusCallback = std::function<void(const std::string&)>;

    // Empty from the start of a scene change until the next director registers.
    Handle<IDirector> Director;
    Handle<IMortalParty> Party;
    bool IsLog = false;
    Handle<Text> LogText;
    Color EffectGuard;

    CINDER_FIELDS(LogText, EffectGuard);

    // The saved game and its records, valid once it is loaded.
    static cinder::PlayRecord& PlayRecord() { return CurrentGame::Play(); }
    static cinder::TeamRecord& TeamRecord() { return CurrentGame::Team(); }
    static cinder::HeroRecord& HeroRecord() { return CurrentGame::Hero(); }
    static cinder::BagRecord& BagRecord() { return CurrentGame::Bag(); }
    static cinder::BattleRecord* BattleRecord() { return CurrentGame::Battle(); }
    static cinder::DungeonRecord& DungeonRecord() { return CurrentGame::Dungeon(); }
    static cinder::MapRecord& MapRecord() { return CurrentGame::Map(); }
    static cinder::EventRecord& EventRecord() { return CurrentGame::Events(); }

    // Loads the saved game, or starts a new one. Only the first call of the process does anything.
    void LoadPlayRecord(const StatusCallback& callBackStatus = {});
    bool IsPlayRecordLoad() const { return _isPlayRecordLoad; }
    void SetPlayRecord(std::shared_ptr<cinder::PlayRecord> playRecord);

    // 0 for Japanese, 1 for every other language.
    static int GetLocalizeNo();
    // Whether the hero has the equipment that learning this skill asks for.
    static bool GetIsEquiped(const SkillRecord& skillRecord);

    // While any window is listed, the scene takes no input.
    bool IsModal() const;
    // Whether no other window or dialog has come up over this one, so that the keys are meant for it.
    bool IsTopModal(const Object& object) const;
    void SetModal(Object& object);
    void RemoveModal(const Object& object);

    // Both forget the director and every open window, and are ignored while another change is closing the curtain.
    void LoadSceneFadeOut(SceneName sceneName, float speed = 1, std::string info = {}, float waitTime = 0);
    void LoadSceneEncount(SceneName sceneName);
    bool IsChangingScene() const { return _isChangingScene; }
    // Saves as the settings' Save does, for when the player leaves the game: closes it, quits or is sent away.
    // Nothing is saved before the saved game has been loaded, or between scenes, whose records may be half made.
    void SaveOnLeaving();
    // Stops all of the running scene but its windows, for good. Whoever replaces the run's records and leaves the
    // scene calls this first, so that a queued skill, a monster's turn or a walk cannot touch the new run.
    void AbandonScene();
    void ClearCurtain();
    // Fades the curtain, if one is up, to clear; it stays modal until ClearCurtain.
    void FadeIn(Action onCompleted, float waitTime);
    std::string GetSceneName() const;

    // A run ends once, and not at all after a scene change has begun.
    void LostBattle() override;
    void LostSurvival(int dieCode) override;
    // The director's, if there is one.
    void UpdateInfo() override;

    static void SetLog(std::string_view text);
    void ShowLog() { IsLog = !IsLog; }
    void LogReset() { _log.clear(); }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnReceiveLog(const std::string& logText, LogType logType);
    // Null when a change is already under way.
    CanvasTransitionController* BeginSceneChange();
    void LoadScene(SceneName sceneName);
    bool EndRun();
    Routine ShowGameOver(std::string reason);

    std::string _log;
    Log::Subscription _logSubscription;
    bool _isPlayRecordLoad = false;
    std::vector<Handle<Object>> _modals;
    bool _isChangingScene = false;
};

}  // namespace cinder
