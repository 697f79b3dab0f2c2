/*
 * Writes straight into the game's records and then changes scene, so that the new scene starts
 * from what was arranged.
 */
#include "support/game/arrange.h"

#include "rules/run/play_record.h"

namespace cinder {

void MakeVeteran() {
    PlayRecord& play = GameManager::PlayRecord();
    play.PrivacyPolicy = true;
    play.IsPrologue = true;
    play.Review = -99;
    play.TutorialList = MembersOf<TutorialType>();
}

// Only ever moves onward a floor at a time: a team on floor 5 that is asked for floor 3 stays on
// 5.
void EnterFloor(Game& game, int floor, RootEventCode route) {
    TeamRecord& team = GameManager::TeamRecord();
    team.SetRootEventCode(route);
    while (team.Floor() < floor) team.MoveFloor();
    team.SetSoul(0);
    GameManager::DungeonRecord().ResetDungeon({});
    game.GoTo(SceneName::Dungeon);
}

void EnterBattle(Game& game, const std::vector<std::string>& monsters, bool isLastBattle) {
    // The record is filled before the scene is requested.
    GameManager::PlayRecord().InitBattleRecord(monsters, GameManager::MapRecord().DungeonID(), {0, 0}, isLastBattle);
    GameManager::Instance().LoadSceneEncount(SceneName::Battle);
    game.WaitForScene(SceneName::Battle);
}

}  // namespace cinder
