// How the director starts the scene.

#include "core/data/save_load_manager.h"
#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/text_localize_controller.h"
#include "core/windows/canvas_base_controller.h"
#include "core/windows/canvas_transition_controller.h"
#include "dungeon/dungeon_director.h"
#include "dungeon/map/canvas_mapping_controller.h"
#include "dungeon/party/player_controller.h"
#include "engine/base/log.h"
#include "rules/floors/dungeon_data.h"
#include "rules/floors/dungeon_generator.h"
#include "rules/floors/dungeon_record.h"
#include "rules/run/play_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/system_data.h"
#include "rules/units/hero_record.h"
#include "views/status/team_status_controller.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

constexpr float PROLOGUE_FADE_TIME = 5;
constexpr float COLD_WARNING_TIME = 3;
// The prompt appears once more games than this have been started.
constexpr int GAMES_BEFORE_REVIEW = 2;

// Null where it is mild enough.
const char* ColdWarningKey(float cold) {
    // The highest limit is tested first, and a value equal to a limit falls to the level below:
    // 0.5 gives "Cold2", while exactly 0.4f gives "Cold1".
    if (cold > 0.8f) return "Cold3";
    if (cold > 0.4f) return "Cold2";
    if (cold > 0.2f) return "Cold1";
    return nullptr;
}

}  // namespace

// Loads the run, builds the floor if the record has none yet, places and shows everything, and
// saves at the end. A resumed floor skips BuildFloor and is drawn from its record.
void DungeonDirector::StartDirector() {
    GameManager& hub = GameManager::Instance();
    hub.LoadPlayRecord();
    PlayRecord& play = GameManager::PlayRecord();
    play.SceneName = SceneName::Dungeon;

    const TeamRecord& team = GameManager::TeamRecord();
    DungeonRecord& dungeon = GameManager::DungeonRecord();
    const DungeonParams* params = DungeonData::Instance().GetDungeonParams(team.Floor(), team.RootEventCode());
    if (!params || (!dungeon.IsInit() && !BuildFloor(*params))) {
        // The saved game is left as it was, so a corrected table lets the run go on.
        Log::Error("The floor table yields no floor {} on route {}.", team.Floor(), team.RootEventCode());
        // Returns before _isFloorReady is set, so Update stays idle while the scene fades out, and
        // before AutoSave is reached.
        return hub.LoadSceneFadeOut(SceneName::Title);
    }
    _isFloorReady = true;

    MapRecord& map = GameManager::MapRecord();
    map.UpdateMapping();
    PlaceDungeonObjects(map);
    // Init comes before ShowHero and BeginPrologue, which light the torch and lay the party down
    // on the same controller.
    _playerController->Init();
    ShowHero();
    map.SetMapping(dungeon.GetCurrentGrid());
    CanvasMappingController::Instance().ShowAllMapping(map, params->Mapped() || SystemData::Instance().IsFullMapping());
    SoundManager::Instance().PlayDungeonBGM();

    // True means that the prologue is already over: FinishStory sets it.
    if (play.IsPrologue) {
        hub.ClearCurtain();
        // Read before StartDungeon is called below, so a floor that was started earlier brings no
        // second warning.
        if (!dungeon.IsStart()) ShowColdWarning(*params);
    } else {
        BeginPrologue();
    }
    if (team.Floor() == 1) ShowTutorial(TutorialType::Survive1);
    if (team.Floor() == 2) ShowTutorial(TutorialType::Survive4);
    if (play.Review > GAMES_BEFORE_REVIEW)
        Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasReviewPrefab).Open();

    dungeon.StartDungeon();
    SaveLoadManager::Instance().AutoSave(play);
}

bool DungeonDirector::BuildFloor(const DungeonParams& params) {
    DungeonRecord& dungeon = GameManager::DungeonRecord();
    // A floor that names no fixed map is generated at random.
    const bool isRandom = params.MapStatus().MapFix().empty();
    // Copied by value before the record is changed below.
    const LadderRecord arrival = isRandom ? dungeon.NextLadderRecord() : dungeon.PrevLadderRecord();
    const int minRooms = DungeonGenerator::MinRoomsFor(params.MapSize().x);

    // The random map is asked for with a range of rooms: a minimum of 4 gives 4 and 6.
    DungeonGenerator generator(params.ID(), params.MapSize().x, params.MapSize().y);
    const std::shared_ptr<MapRecord> map =
        isRandom ? generator.GenerateRandomDungeon(minRooms, minRooms + 2, params.Exit(), arrival)
                 : generator.GenerateFixDungeon(params.MapStatus());
    // Nothing has been written to the dungeon record up to here, so a failed build leaves it
    // untouched.
    if (!map) return false;

    dungeon.InitRecord(params);
    dungeon.SetMapRecord(map, arrival);
    dungeon.SetCurrentGrid(map->StartPosition);
    dungeon.SetCurrentDirection(ToInt(DirectionCode::North));
    return true;
}

// The hero is linked to its display before the display is initialised, and UpdateInfo fills it
// last. The torch is lit again from the hero's condition because the scene starts afresh.
void DungeonDirector::ShowHero() {
    HeroRecord& hero = GameManager::HeroRecord();
    TeamStatusController& display = TeamStatusController::Instance();
    hero.UnitStatusController = display.HeroStatusController();
    if (hero.GetIsCondition("Torch")) _playerController->OnTorch();
    display.InitTeamStatus();
    UpdateInfo();
}

void DungeonDirector::ShowColdWarning(const DungeonParams& params) {
    // Each point of warmth takes off 0.1. A temperature of 0.7 with warmth 2 leaves 0.5 and shows
    // "Cold2"; with warmth 6 it leaves 0.1 and shows nothing.
    const float cold = params.Temperature() - 0.1f * static_cast<float>(GameManager::HeroRecord().GetWarm());
    if (const char* key = ColdWarningKey(cold))
        _coldText->DisplayText(LocalizeData::GetLocalize(key), COLD_WARNING_TIME);
}

void DungeonDirector::BeginPrologue() {
    ShowCanvases(false);
    _playerController->LieDown();
    // Without a transition canvas there is nothing to fade, so the story starts at once. Otherwise
    // StartStory runs as the callback of the fade.
    if (!CanvasTransitionController::FindInstance()) return StartStory();
    GameManager::Instance().FadeIn(Bind(this, &DungeonDirector::StartStory), PROLOGUE_FADE_TIME);
}

// Reached with or without a fade. The rest of the prologue hangs on the callback given to the
// window: without FinishStory the canvases would stay hidden.
void DungeonDirector::StartStory() {
    GameManager::Instance().ClearCurtain();
    Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasAwakePrefab)
        .Open(Bind(this, &DungeonDirector::FinishStory));
}

void DungeonDirector::FinishStory() {
    ShowCanvases(true);
    PlayRecord& play = GameManager::PlayRecord();
    play.IsPrologue = true;
    // Saves again because StartDirector's save may have been made with IsPrologue still false. A
    // run broken off before this point plays the story again.
    SaveLoadManager::Instance().AutoSave(play);
    ShowTutorial(TutorialType::Move1);
}

void DungeonDirector::ShowCanvases(bool isShown) {
    for (const Handle<Object>& canvas : {_teamCanvas, _dungeonCanvas, _mapCanvas}) canvas->SetActive(isShown);
}

}  // namespace cinder
