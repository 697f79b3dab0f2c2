/*
 * Runs the window of an exit. On opening it builds a summary from the ladder record, shows the
 * expected souls if the window has the parts for them, and copies the record to the map. Going
 * down moves the team to the next floor first, then resets the dungeon from the same record and
 * loads the scene; declining just closes.
 */
#include "dungeon/windows/canvas_ladder.h"

#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "dungeon/map/canvas_mapping_controller.h"
#include "dungeon/windows/story.h"
#include "rules/floors/draws.h"
#include "rules/floors/dungeon_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/localize_data.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {
namespace {

constexpr float FADE_TIME = 1;
constexpr float READING_TIME = 3;

// What the curtain says on the way to the floor that the run has just reached.
std::string LoadingText(const TeamRecord& team) {
    // The floor has already been moved on by now, so 1 means that the party is about to enter the
    // first floor, not that it is leaving it.
    if (team.Floor() == 1) {
        const bool isEarlyRoute = team.RootEventCode() == RootEventCode::A || team.RootEventCode() == RootEventCode::B;
        return LocalizeData::GetLocalize(isEarlyRoute ? "PorchInfo" : "StoryInfo");
    }
    const std::vector<std::string> advice = LocalizeData::GetLocalizeListContains("Advice");
    // PickAny needs something to pick from, so a sheet without advice gives an empty text.
    return advice.empty() ? "" : WithCommas(PickAny(advice));
}

}  // namespace

void CanvasLadder::StartCanvas() {
    if (auto* tutorial = CanvasTutorialController::FindInstance()) tutorial->FinishLadder();
    _yesButton->OnClickCallback = Bind(this, &CanvasLadder::TouchNextFloor);
    _noButton->OnClickCallback = Bind(this, &CanvasLadder::TouchClose);
    _infoText->SetText(Summary());
    if (_soulObject && _soulText) ShowSouls();
    NoteOnMap();
}

// Keeps the order of the table, whatever the record holds. With Bonfire and Chest set and Node 1
// it joins the texts of "BonfireInfo", "ChestInfo" and "JunkInfo_1".
std::string CanvasLadder::Summary() const {
    const LadderRecord& ladder = _ladderRecord;
    const std::pair<bool, const char*> promises[] = {
        {ladder.Bonfire, "BonfireInfo"},  {ladder.WaterPlace, "WaterInfo"}, {ladder.Workbench, "WorkbenchInfo"},
        {ladder.Forge, "ForgeInfo"},      {ladder.Anvil, "AnvilInfo"},      {ladder.Dummy, "DummyInfo"},
        {ladder.Chest, "ChestInfo"},      {ladder.Bed, "BedInfo"},          {ladder.Node == 0, "JunkInfo_0"},
        {ladder.Node == 1, "JunkInfo_1"}, {ladder.Node == 2, "JunkInfo_2"},
    };
    std::string summary;
    for (const auto& [isPromised, key] : promises) {
        // Each phrase brings its own separator, so the closing words can be added directly behind
        // the last one.
        if (isPromised) summary += LocalizeData::GetLocalize(key) + std::string(LocalizeData::ListSeparator());
    }
    return _ladderInfo.empty() ? summary : summary + LocalizeData::GetLocalize(_ladderInfo);
}

void CanvasLadder::ShowSouls() {
    const int souls = GameManager::TeamRecord().GetExpectSoul();
    _soulObject->SetActive(souls > 0);
    _soulText->SetText(souls);
    _effectObject->SetActive(true);
}

// Once it has been looked down, the map keeps showing what this exit promises.
void CanvasLadder::NoteOnMap() {
    MapRecord& map = GameManager::MapRecord();
    const int number = _ladderRecord.LadderNo;
    if (number == 0) map.IsLadder0 = true;
    if (number == 1) map.IsLadder1 = true;
    // A LadderNo of -1 marks a slot that is still free. The first record noted for an exit
    // therefore stays, and opening the window again does not overwrite it. The range is tested
    // first because the number is used as the index.
    if (number >= 0 && number < MapRecord::LadderNum && map.NextLadderRecords()[number].LadderNo == -1) {
        map.NextLadderRecords()[number] = _ladderRecord;
    }
    CanvasMappingController::Instance().ShowLadderInfo(_ladderRecord);
}

void CanvasLadder::TouchNextFloor() {
    SoundManager::Instance().PlayTouchSE();
    TeamRecord& team = GameManager::TeamRecord();
    // Must come before LoadingText, which reads the floor and the route from the team to choose
    // its words.
    team.MoveFloor();
    GameManager::DungeonRecord().ResetDungeon(_ladderRecord);
    GameManager::Instance().LoadSceneFadeOut(SceneName::Dungeon, FADE_TIME, LoadingText(team), READING_TIME);
}

void CanvasLadder::TouchClose() {
    SoundManager::Instance().PlayCancelSE();
    Close();
}

}  // namespace cinder
