#pragma once

#include "rules/items/item_params.h"
#include "support/game/game.h"
#include "support/game/player/explorer.h"

namespace cinder {

struct RunReport {
    int floor = 0;
    int souls = 0;
    std::optional<RootEventCode> ending;
    // The need or the monster that ended a lost run, or the boss that was beaten.
    std::string cause;
};

// Plays the game through taps, drags and keys alone, reading the records to decide. It keeps no plan between moves,
// so it can take over wherever the game stands and whatever is open.
class TestPlayer {
public:
    // `goal` is the ending that it steers for.
    explicit TestPlayer(Game& game, RootEventCode goal = RootEventCode::A) : _game(game), _goal(goal) {}

    // Makes every frame as long as the engine allows, which plays the same game in a sixth of the frames.
    static void Hurry(Game& game) {
        game.FrameSeconds = [] { return Engine::LONGEST_FRAME_SECONDS; };
    }

    // Until the result scene is reached from a run. Throws a DriverError when it gets nowhere.
    RunReport PlayRun();
    // Until `isDone`, likewise.
    void PlayUntil(const std::function<bool()>& isDone);

private:
    void Act();
    std::string Progress() const;
    void Observe();

    // Scenes.
    void ActOnTitle();
    void BuyPowerUps();
    void Explore();
    void Fight();

    // Windows, in test_player_windows.cpp. Each does one thing there or closes it.
    void ActIn(Object& window);
    void AnswerDialog();
    void ChooseAnswer(const std::string& window);
    void UseBonfire();
    void UseBed();
    void Forget(Object& window);
    void UseItems(Object& window, FacilityCode facility);
    void MakeRoomToUseUp(Object& window, const ItemPtr& stack);
    void TakeLoot(Object& window);
    void Learn(Object& window);
    void CraftItem(Object& window, const std::string& id);
    bool WantsBag() const;

    // These are false when there is no such thing to press. They scroll to it, and hold it if it needs holding.
    bool TryPress(std::string_view path);
    bool TryPress(Object* target);
    void Dismiss();

    Game& _game;
    RootEventCode _goal;
    player::Explorer _explorer;
    RunReport _report;

    // The cards that were refused this turn.
    std::set<const SkillRecord*> _refused;
    Handle<Object> _window;
    int _movesInWindow = 0;
    // After a visit to the bag, which may have changed nothing, it walks on before the next.
    bool _hasJustUsedBag = false;
    bool _hasCooked = false;
};

}  // namespace cinder
