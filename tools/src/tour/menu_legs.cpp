/*
 * Walks a Tourist through the menus, the account windows and the endings, taking a named picture
 * at each stop. Each leg first boots the game or opens a stage, then alternates input and Snap, so
 * a picture shows what the steps before it left on screen. Between scenes the legs write straight
 * to the GameManager records, and do so before the GoTo or wait that leads to the next picture.
 */
#include "core/windows/canvas_base_controller.h"
#include "rules/run/play_record.h"
#include "rules/sheets/prefab_data.h"
#include "support/game/arrange.h"
#include "tourist.h"

namespace cinder {

void TourMenus(Tourist& game) {
    game.Boot();
    game.Snap("title", 3);
    game.Press("TouchArea");
    game.Snap("consent");
    game.Press("Agree");
    game.Press("TouchArea");
    game.Snap("start");
    game.Press("StartMenu/CloseButton");
    game.Press("SettingsButton");
    game.Snap("settings");
    game.Press("SettingsWindow/CloseButton");
    Instantiate<CanvasBaseController>(PrefabData::Instance().CanvasReviewPrefab).Open();
    game.Snap("review");

    MakeVeteran();
    GameManager::PlayRecord().Soul = 900;
    game.GoTo(SceneName::PowerUp);
    game.Press("PowerUp4");
    game.Snap("power-up", 2);

    EnterFloor(game, 7);
    GameManager::TeamRecord().SetSoul(214);
    GameManager::Instance().LostSurvival(0);
    game.WaitUntilShown("GameOver");
    game.Snap("game-over", 9);
    game.GoTo(SceneName::Result);
    game.WaitUntilShown("ToTitle");
    game.Snap("result");
}

void TourAccount(Tourist& game) {
    game.Boot();
    game.Press("SettingsButton");
    game.Press("Account");
    game.WaitUntilTappable("Yes");
    game.Snap("register");
    game.Press("Yes");
    // Either button may come up after Yes. Ok has to be tapped away before the menu picture and
    // the press that follows.
    game.WaitUntil([&] { return game.CanTap("Ok") || game.CanTap("OpenCloudSave"); });
    if (game.CanTap("Ok")) game.Tap("Ok");
    game.Snap("menu");
    game.Press("OpenCloudSave");
    game.Snap("cloud-save");
}

void TourEndings(Tourist& game) {
    using enum RootEventCode;
    game.OpenStage();
    for (const RootEventCode route : {A, B, C, D, E, F, G}) {
        // The route is set before the scene is loaded, and it also names the picture, so the
        // routes don't overwrite each other.
        GameManager::TeamRecord().SetRootEventCode(route);
        game.GoTo(SceneName::Ending);
        game.WaitUntilShown("Prompt", 120);
        game.Snap(NameOf(route));
    }
}

}  // namespace cinder
