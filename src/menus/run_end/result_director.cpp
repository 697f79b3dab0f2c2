/*
 * Settles a finished run first and shows it afterwards. StartDirector loads the play record, lets
 * BankRun move the team's souls into the stored totals, saves, and then starts Display, which
 * animates amounts that are already fixed. The two share GainSoul and _isNewRecord, so banking has
 * to come first. Display ends by showing the title button, and Update takes no press before that.
 */
#include "menus/run_end/result_director.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/data/save_load_manager.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "menus/menu_openers.h"
#include "rules/floors/dungeon_params.h"
#include "rules/run/play_record.h"
#include "rules/sheets/game_data.h"
#include "rules/units/arithmetic.h"

namespace cinder {
namespace {

constexpr float SECONDS_PER_FLOOR = 0.3f;
// The souls count one a frame as far as about those of a whole run. Beyond, which only a saved game from elsewhere
// reaches, they take bigger steps, so that the count still ends within seconds.
constexpr int MOST_SOUL_FRAMES = 720;

// The first value shown after `shown` on the way to `target`.
int NextCount(int shown, int target, int mostSteps) {
    // Rounds the division up, so the count needs at most mostSteps steps: 1000 souls over 720
    // frames give (1000 + 719) / 720 = 2 a frame, done in 500. The 64 bits keep the sum from
    // overflowing near the top of int.
    const int64_t step = std::max<int64_t>(1, (int64_t{target} + mostSteps - 1) / mostSteps);
    return static_cast<int>(std::min<int64_t>(shown + step, target));
}

int BonusOn(int souls) {
    return Scale(souls, static_cast<float>(GameData::Instance().GetGameParamsValue("GameOverSoulUpRate")) / 100);
}

int FloorReached() {
    // A game that was stored between two floors has no map.
    const std::shared_ptr<MapRecord>& map = GameManager::DungeonRecord().MapRecord();
    return map ? map->DungeonParams().Floor() : GameManager::TeamRecord().Floor();
}

}  // namespace

void ResultDirector::Start() {
    _newRecord->SetActive(false);
    _soulObject->SetActive(false);
    _captionText->SetActive(false);
    DataManager::StartScene(this);
}

void ResultDirector::StartDirector() {
    GameManager::Instance().LoadPlayRecord();
    // Set before the save, since the start menu picks its scene by this value and so returns here.
    GameManager::PlayRecord().SceneName = SceneName::Result;
    BankRun();
    SoundManager::Instance().PlayTitleBGM();
    GameManager::Instance().ClearCurtain();
    SaveLoadManager::Instance().AutoSave(GameManager::PlayRecord());
    StartRoutine(Display());
}

void ResultDirector::BankRun() {
    PlayRecord& play = GameManager::PlayRecord();
    TeamRecord& team = GameManager::TeamRecord();
    // Must be read before RecordFloor is raised; reaching the old record again is no new one.
    _isNewRecord = play.RecordFloor < team.Floor();
    if (_isNewRecord) play.RecordFloor = team.Floor();

    play.Soul = Plus(play.Soul, team.Soul());
    // A second pass finds the team at zero and leaves GainSoul as it was, so Display can still
    // count it up.
    if (team.Soul() > 0) {
        const int bonusSoul = BonusOn(team.Soul());
        play.GainSoul = Plus(team.Soul(), bonusSoul);
        play.Soul = Plus(play.Soul, bonusSoul);
    }
    team.SetSoul(0);
}

Routine ResultDirector::Display() {
    co_await Seconds{1};
    const int floorReached = FloorReached();
    _floorText->SetText("0");
    // Ten floors take three seconds.
    for (int floor = 1; floor <= floorReached; ++floor) {
        co_await Seconds{SECONDS_PER_FLOOR};
        _floorText->SetText(std::to_string(floor));
    }
    _newRecord->SetActive(_isNewRecord);
    co_await Seconds{1};

    _captionText->SetActive(true);
    _soulObject->SetActive(true);
    _effectObject->SetActive(true);
    const int gainSoul = GameManager::PlayRecord().GainSoul;
    for (int soul = 0; soul < gainSoul;) {
        soul = NextCount(soul, gainSoul, MOST_SOUL_FRAMES);
        _soulText->SetText(std::to_string(soul));
        co_await NextFrame{};
    }
    co_await Seconds{1};
    _buttonTitle->SetActive(true);
}

void ResultDirector::Update() {
    // The button doubles as the state: it is hidden until Display is through, and again once
    // touched, so a second press does nothing during the fade.
    if (!_buttonTitle->IsActive() || GameManager::Instance().IsModal()) return;
    if (InputManager::Instance().IsButtonDownA) TouchButtonTitle();
}

void ResultDirector::TouchButtonTitle() {
    SoundManager::Instance().PlayTouchSE();
    _buttonTitle->SetActive(false);
    GameManager::Instance().AbandonScene();
    GameManager::PlayRecord().InitPlayRecord();
    GameManager::Instance().LoadSceneFadeOut(SceneName::Title);
}

void ResultDirector::TouchConfig() {
    OpenSettings();
}

}  // namespace cinder
