#pragma once

#include "core/hub/game_manager.h"
#include "support/engine/driver.h"

namespace cinder {

struct GameOptions {
    // Give two games the same data folder, one after the other, to quit and start again.
    EngineOptions engine;
    bool isDebugBuild = false;
    // YAML that is read over the shipped settings, such as "systemData: {isDebug: true, heroCritical: true}".
    std::string settings;
    uint32_t seed = 1;
};

// Puts the process's shared state as a new start of the game would find it. It is a base so as to run first.
struct FreshProcess {
    explicit FreshProcess(const GameOptions& options);
};

// The whole game with its shipped content, headless, before its first scene.
class Game : private FreshProcess, public Driver {
public:
    explicit Game(GameOptions options = {});

    // Starts as the executable does, and waits for the scene's director.
    void Boot(SceneName scene = SceneName::Title);
    // In place of a scene: the services alone, a loaded saved game and a director that only counts its refreshes.
    // Records can be arranged on it, and a window can be tried by itself.
    void OpenStage();
    // The same without waiting for the tables and the saved game.
    void BeginStage();
    int RefreshCount() const { return _refreshCount; }
    // Changes scene through the hub, and waits for the new director.
    void GoTo(SceneName scene);

    // Its director has started. The curtain may still be up.
    bool IsIn(SceneName scene) const;
    void WaitForScene(SceneName scene, float watchdog = WATCHDOG_SECONDS);
    // Waits until the object can be pressed, and taps it.
    void Press(std::string_view path);

private:
    class StageDirector;

    int _refreshCount = 0;
};

}  // namespace cinder
