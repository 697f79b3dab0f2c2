/*
 * Plays whole runs through the game's own keys and pointer, from the title to the result screen. A
 * loop repeats a single action until its condition holds, and gives up when nothing has changed
 * for too long. Each action advances the game, notes what the report needs, then deals with
 * windows before handing over to the current scene. In the dungeon the explorer decides the move,
 * in battle the tactics choose the card, and this code turns both into input.
 */
#include "support/game/player/test_player.h"

#include "battle/battle_director.h"
#include "battle/skills/skill_manager.h"
#include "core/windows/canvas_base_controller.h"
#include "dungeon/map/canvas_mapping_controller.h"
#include "dungeon/party/player_controller.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/geometry.h"
#include "rules/sheets/game_data.h"
#include "support/game/player/hero_state.h"
#include "support/game/player/tactics.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {

using namespace player;

namespace {

// The newest modal thing that the player can see.
Object* TopWindow() {
    // Searches from the back, so the last child that qualifies is the one returned.
    const std::vector<Object*>& objects = World::Current().SceneRoot().Children();
    const auto top = std::find_if(objects.rbegin(), objects.rend(), [](const Object* object) {
        return object->IsShown() && GameManager::Instance().IsTopModal(*object);
    });
    return top == objects.rend() ? nullptr : *top;
}

// Souls spent on the hero's arm and stomach go furthest for a player who fights hand to hand.
int NextPowerUp() {
    // Indexed by the number of the power-up. An entry of 0 is never bought, because a deal must be
    // above zero to win.
    constexpr std::array<float, 15> USE{10, 0, 0, 9, 4, 0.5f, 60, 35, 0, 7, 1.5f, 3, 3, 2, 3};
    int best = -1;
    float bestDeal = 0;
    for (int no = 0; no < std::ssize(USE); ++no) {
        const int level = CurrentGame::Powerup(no);
        // The price rises with the level: a base cost of 10 at level 2 makes 30. The deals are
        // compared by use per soul, not by use alone.
        const int price = GameData::Instance().GetGameParamsValue(fmt::format("PowerUp{}_Cost", no)) * (level + 1);
        const bool isOnOffer = level < GameData::Instance().GetGameParamsValue(fmt::format("PowerUp{}_Max", no));
        const float deal = USE[no] / static_cast<float>(price);
        if (isOnOffer && price <= CurrentGame::Play().Soul && deal > bestDeal)
            std::tie(best, bestDeal) = std::pair(no, deal);
    }
    return best;
}

}  // namespace

RunReport TestPlayer::PlayRun() {
    // Leaves the result screen of an earlier run first. The report and explorer are cleared only
    // afterwards, since the actions on the way out also write to the report.
    PlayUntil([&] { return !_game.IsIn(SceneName::Result) && !GameManager::Instance().IsChangingScene(); });
    _report = {};
    _explorer.Reset();
    PlayUntil([&] { return _game.IsIn(SceneName::Result); });
    _report.floor = CurrentGame::Team().Floor();
    _report.souls = CurrentGame::Play().GainSoul;
    return _report;
}

void TestPlayer::PlayUntil(const std::function<bool()>& isDone) {
    constexpr double PATIENCE_SECONDS = 240;
    std::string progress;
    double lastProgress = Clock::Now();
    while (!isDone()) {
        Act();
        _game.PlayedSounds().clear();
        // Only a change in the progress text restarts the clock, so input that leads nowhere still
        // ends in an error that lists the texts on the screen.
        if (std::string now = Progress(); now != progress) {
            progress = std::move(now);
            lastProgress = Clock::Now();
        } else if (Clock::Now() - lastProgress > PATIENCE_SECONDS) {
            std::string screen;
            for (const std::string& text : _game.ShownTexts()) screen += text + " | ";
            throw DriverError(fmt::format("the test player is stuck at {}: {}", progress, screen));
        }
    }
}

// Walking costs food and a turn of battle costs sleep, so either changes this.
std::string TestPlayer::Progress() const {
    const std::string scene = GameManager::Instance().GetSceneName();
    // Without a loaded record there are no meters to read, and the scene name has to do.
    if (!GameManager::Instance().IsPlayRecordLoad()) return scene;
    return fmt::format("{}, floor {}, hunger {}, fatigue {}", scene, CurrentGame::Team().Floor(),
                       Meter(SurvivalStatus::Hunger), Meter(SurvivalStatus::Fatigue));
}

// Overwrites the cause again and again, so what stands at the end is the last state seen in battle
// or dungeon: the front monster, the lowest meter, or wounds if the hero was already down.
void TestPlayer::Observe() {
    if (_game.IsIn(SceneName::Ending)) _report.ending = CurrentGame::Team().RootEventCode();
    if (_game.IsIn(SceneName::Battle) && CurrentGame::Battle()) {
        const BattleRecord::Enemies& monsters = CurrentGame::Battle()->EnemyList();
        _report.cause = monsters.front()->UnitCode();
    } else if (_game.IsIn(SceneName::Dungeon)) {
        const SurvivalStatus lowest = std::ranges::min(MembersOf<SurvivalStatus>(), {}, Meter);
        _report.cause = Hero().IsStanding() ? NameOf(lowest) : "Wounds";
    }
}

void TestPlayer::Act() {
    _game.Step();
    const GameManager& hub = GameManager::Instance();
    if (hub.IsChangingScene() || !hub.IsPlayRecordLoad()) return;
    Observe();

    // Windows come before scenes, because a modal one has to be dealt with first. If something is
    // modal but no window is found, the player waits for the next step.
    if (Object* window = TopWindow()) return ActIn(*window);
    if (hub.IsModal()) return;
    if (CanvasTutorialController::AwaitsTouch()) return _game.PressKey(Key::Enter);

    if (_game.IsIn(SceneName::Title)) return ActOnTitle();
    if (_game.IsIn(SceneName::PowerUp)) return BuyPowerUps();
    if (_game.IsIn(SceneName::Ending) || _game.IsIn(SceneName::Result) || CurrentGame::Team().IsDie()) {
        return _game.PressKey(Key::Enter);
    }
    if (_game.IsIn(SceneName::Dungeon)) return Explore();
    if (_game.IsIn(SceneName::Battle)) return Fight();
}

void TestPlayer::ActOnTitle() {
    if (!TryPress("StartButton")) TryPress("TouchArea");
}

void TestPlayer::BuyPowerUps() {
    const int no = NextPowerUp();
    TryPress(no < 0 ? "Descend" : fmt::format("PowerUp{}", no));
}

void TestPlayer::Explore() {
    const PlayerController& party = PlayerController::Instance();
    if (party.IsMoving() || party.IsEvent) return;
    if (CanvasMappingController::Instance().IsMapping()) return _game.PressKey(Key::Escape);

    const float lowest = std::min({Life(), Meter(SurvivalStatus::Hunger), Meter(SurvivalStatus::Thirst),
                                   Meter(SurvivalStatus::Fatigue), Meter(SurvivalStatus::Temperature)});
    // If the button can't be pressed, the turn goes on with the other choices.
    if (CurrentGame::Team().IsHerb() && lowest < 70 && TryPress("HerbButton")) return;
    // The flag is cleared as it is read, so a look into the bag is followed by a pass that skips
    // it. Without that, a wish the bag can't fulfil would open it again and again.
    if (!std::exchange(_hasJustUsedBag, false) && WantsBag()) {
        _hasJustUsedBag = true;
        return _game.PressKey(Key::I);
    }

    const Explorer::Move move = _explorer.Next(_goal);
    const int facing = CurrentGame::Dungeon().CurrentDirection();
    // Counts quarter turns to the right and needs direction codes that run clockwise. From 0 to 3
    // the result is 3, made as one turn left; a result of 2 takes two right turns over two calls.
    const int turn = move.facing == DirectionCode::None ? 0 : (ToInt(move.facing) - facing + 4) % 4;
    _hasCooked = false;
    if (turn != 0) return _game.PressKey(turn == 3 ? Key::Left : Key::Right);
    if (!move.examines) return _game.PressKey(Key::Up);
    _game.HoldKey(Key::Enter, 1.15f);
    // A route event waits a second before its window opens.
    if (!GameManager::Instance().IsModal()) _game.Wait(1.1f);
}

void TestPlayer::Fight() {
    const BattleDirector& battle = BattleDirector::Instance();
    if (!battle.IsHeroCommand() || battle.IsBattleFinish() || SkillManager::Instance().IsBooting()) return;
    if (std::ranges::any_of(battle.UnitRecords(), [](const auto& unit) { return unit->DeckRecord().DealNum > 0; }))
        return;
    if (HandCardsController::Instance().IsSelect()) return _game.PressKey(Key::Escape);

    std::vector<Handle<CardController>> views = HandCardsController::Instance().Cards();
    // Cards that the game didn't accept are left out, or the same choice would come up again. They
    // are forgotten only when the end of the turn has been pressed.
    std::erase_if(views, [&](const auto& view) { return _refused.contains(view->SkillRecord().get()); });
    CardList hand;
    // Built from the views in the same order, so the index that comes back fits both lists.
    for (const auto& view : views) hand.push_back(view->SkillRecord());

    const std::optional<Play> play = ChoosePlay(hand);
    if (!play) {
        if (TryPress("EndTurnButton")) _refused.clear();
        return;
    }

    // By its left edge, which shows however crowded the hand is.
    const Handle<CardController> card = views[play->card];
    const Rect place = ScreenRect(card->GetObject());
    const auto monsters = static_cast<float>(CurrentGame::Battle()->EnemyList().size());
    // Aims at the middle of the monster's share of the width: index 1 of 3 gives 1.5 / 3, half the
    // screen. The fallen count too, as the index refers to the full enemy list.
    const Vec2 target((static_cast<float>(play->monster) + 0.5f) / monsters * Screen::WIDTH, Screen::Size().y * 0.6f);
    _game.PointerDown({place.min.x + 30, place.Center().y});
    _game.PointerMove(target);
    // The game has to run between the move and the release, so that it sees the card over its
    // target.
    _game.Step();
    _game.PointerUp();
    // A card that is still there after the release is taken as refused. The handle is tested first
    // because a played card may be gone.
    if (card && !card->IsDeleted()) _refused.insert(hand[play->card].get());
}

}  // namespace cinder
