/*
 * Starts the game from clean shared state and moves it between scenes. FreshProcess resets what an
 * earlier game in the same process left behind, and then the Driver builds the engine. A scene is
 * entered through Boot, or replaced by a stage with a small director of its own. Scene changes end
 * in WaitForScene, which runs frames until the hub, the director and the data are all there.
 */
#include "support/game/game.h"

#include "app/game_components.h"
#include "camp/craft/craft_list_controller.h"
#include "camp/inventory/canvas_inventory_controller.h"
#include "core/data/data_manager.h"
#include "engine/base/build.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "rules/sheets/content_table.h"
#include "rules/sheets/settings.h"

namespace cinder {

FreshProcess::FreshProcess(const GameOptions& options) {
    Build::SetDebug(options.isDebugBuild);
    Settings::Reset();
    // Comes after the reset, so that overrides from an earlier game do not linger beneath these.
    if (!options.settings.empty()) Settings::Apply(options.settings);
    ResetContentTables();
    CanvasInventoryController::ResetTab();
    CraftListController::ResetCategory();
    Random::Seed(options.seed);
    RegisterGameComponents();
}

// UpdateInfo counts through the pointer, which BeginStage therefore sets in the statement that
// adds the component.
class Game::StageDirector final : public Component, public IDirector {
public:
    int* refreshCount = nullptr;

    void StartDirector() override { GameManager::Instance().LoadPlayRecord(); }
    void UpdateInfo() override { ++*refreshCount; }

private:
    void Start() override { DataManager::StartScene(this); }
};

Game::Game(GameOptions options) : FreshProcess(options), Driver(options.engine) {}

void Game::Boot(SceneName scene) {
    World::Current().LoadScene(NameOf(scene));
    WaitForScene(scene);
}

void Game::BeginStage() {
    Instantiate(Prefab("core/services"));
    Object::Create("Stage").AddComponent<StageDirector>().refreshCount = &_refreshCount;
}

void Game::OpenStage() {
    BeginStage();
    WaitUntil([] { return GameManager::Instance().IsPlayRecordLoad(); }, WATCHDOG_SECONDS, "the saved game");
}

void Game::GoTo(SceneName scene) {
    GameManager::Instance().LoadSceneFadeOut(scene);
    WaitForScene(scene);
}

bool Game::IsIn(SceneName scene) const {
    const GameManager* hub = GameManager::FindInstance();
    // There may be no hub yet, so that is tested first. The name alone is not enough: the director
    // must be set and the data loaded.
    return hub && hub->GetSceneName() == NameOf(scene) && hub->Director && DataManager::Instance().IsLoad();
}

void Game::WaitForScene(SceneName scene, float watchdog) {
    WaitUntil([&] { return IsIn(scene); }, watchdog, "the scene " + NameOf(scene));
    // The curtain goes a frame after it is cleared.
    Step(2);
}

void Game::Press(std::string_view path) {
    // Throws a DriverError if the object cannot be tapped within the watchdog's time.
    WaitUntilTappable(path);
    Tap(path);
}

}  // namespace cinder
