/*
 * Drives a running game with random input and throws when it logs an error, lacks a text or stays
 * without anything to press, as far as the expectation asks for it. Play makes a move, steps until
 * the input has been taken in, sometimes waits, and then inspects. Targets are looked up in the
 * scene for each move, so the input follows what is on the screen. A session boots into a
 * situation, lets several monkeys loose in turn and ends with an orderly player, who must still be
 * able to get on.
 */
#include "support/soak/monkey.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_handler.h"
#include "rules/run/team_record.h"
#include "support/game/player/test_player.h"
#include "support/soak/situation.h"
#include "support/soak/trials.h"

namespace cinder {
namespace {

using Phase = input_event::Pointer::Phase;

constexpr int BOUTS_IN_SESSION = 10;
constexpr int MOVES_IN_BOUT = 30;

// A monkey that took these as freely as the rest would see little of the scene behind them.
constexpr std::string_view WAYS_ASIDE[] = {"GiveUp", "ToTitle", "SettingsButton", "BagButton", "DeckButton"};

// Up fills three of the ten places and Enter two, so the hero walks ahead and confirms more often
// than he turns back.
constexpr Key USEFUL_KEYS[] = {Key::Up,   Key::Up,    Key::Up,    Key::Left,  Key::Right,
                               Key::Down, Key::Enter, Key::Enter, Key::Space, Key::Escape};

void Send(input_event::Any event) {
    InputSystem::Current().Send(std::move(event));
}

// Back to the dungeon, and on to the end of that floor or of the run.
void PlayOn(Game& game) {
    TestPlayer player(game);
    player.PlayUntil([&] { return game.IsIn(SceneName::Dungeon); });
    // Noted only once the dungeon is reached, so that a change of floor on the way there does not
    // count as progress.
    const int floor = GameManager::TeamRecord().Floor();
    player.PlayUntil([&] { return GameManager::TeamRecord().Floor() != floor || game.IsIn(SceneName::Result); });
    if (!game.Errors().empty()) throw TrialFailure("logged after the monkey had left: " + game.Errors().front());
}

}  // namespace

Monkey::Monkey(Game& game, uint32_t seed, Expect expect) : _game(game), _dice(seed), _expect(expect) {
    // Half of the frames have the usual length, and the others last anything from a millisecond to
    // the longest that the engine allows.
    _game.FrameSeconds = [this] {
        return _dice.OneIn(2) ? Engine::FRAME_SECONDS : _dice.Between(0.001f, Engine::LONGEST_FRAME_SECONDS);
    };
}

Monkey::~Monkey() {
    // The function set by the constructor refers to this monkey, and the game lives longer, so it
    // has to be replaced here.
    _game.FrameSeconds = [] { return Engine::FRAME_SECONDS; };
}

void Monkey::Play(int moves) {
    for (int i = 0; i < moves; ++i) {
        // Some moves only queue their events, so frames are stepped until none is pending.
        // Otherwise the inspection would judge the game before it had seen the move.
        Move();
        while (InputSystem::Current().HasPendingEvents()) _game.Step();
        // After the other half of the moves the next one follows at once, while animations may
        // still be running.
        if (_dice.OneIn(2)) _game.Wait(_dice.Between(0, 0.7f));
        Inspect();
    }
}

void Monkey::Move() {
    // Numbers 11 to 15 fall to the default, so 5 moves in 16 are plain taps on something that can
    // be pressed.
    switch (_dice.Below(16)) {
        case 0: return _game.TapAt(AnyPoint());
        case 1: return _game.HoldAt(AnyTarget(), _dice.Between(0, 1.5f));
        case 2: return _game.HoldKey(AnyKey(), _dice.Between(0, 1.5f));
        case 3:
        case 4: return _game.PressKey(AnyKey());
        case 5:
        case 6: return PressTwice();
        case 7: return TapWithKey();
        case 8:
        case 9: return Drag();
        // Typing needs a field that is taking text. Without one the move becomes a turn of the
        // wheel.
        case 10: return Input::IsTextInputOn() ? Type() : _game.Wheel(AnyTarget(), _dice.Between(-5, 5));
        default: return _game.TapAt(AnyTarget());
    }
}

// The same thing or another, before the game has had time to answer the first.
void Monkey::PressTwice() {
    const bool isSame = _dice.OneIn(2);
    if (_dice.OneIn(3)) {
        const Key key = AnyKey();
        QueueKey(key);
        QueueKey(isSame ? key : AnyKey());
    } else {
        const Vec2 point = AnyTarget();
        QueueTap(point);
        // The second target is chosen before the first tap has been handled, so it may be gone by
        // the time its own tap arrives.
        QueueTap(isSame ? point : AnyTarget());
    }
}

// A key, or the loss of the window's focus, comes while a finger is down or just as it lifts.
void Monkey::TapWithKey() {
    _game.PointerDown(AnyTarget());
    // Only queued, so that the key or the loss of focus sent next can arrive together with the
    // lifting finger.
    if (_dice.OneIn(2)) Send(input_event::Pointer{Phase::Up, Input::PointerPosition()});
    _dice.OneIn(8) ? Send(input_event::FocusLost{}) : QueueKey(AnyKey());
    _game.Wait(_dice.Between(0, 0.5f));
    // Lifts the finger in the cases where it was still down, so that the move leaves nothing held.
    _game.PointerUp();
}

void Monkey::Drag() {
    const Vec2 from = AnyTarget();
    _game.Drag(from, AnyPoint(), _dice.Between(0, 0.15f));
}

void Monkey::Type() {
    constexpr const char* TEXTS[] = {"a", "12345678", "-1", " ", "雪の下", "<color=red>", "{0}", "\"\\", "🔥"};
    _game.Type(_dice.Pick(TEXTS));
}

void Monkey::Inspect() {
    _game.PlayedSounds().clear();
    if (_expect == Expect::Flawless) {
        const std::string& scene = World::Current().SceneName();
        if (!_game.Errors().empty()) throw TrialFailure(fmt::format("logged in {}: {}", scene, _game.Errors().front()));
        if (_game.ShowsText("*****")) throw TrialFailure("a text is missing in " + scene);
    }
    // Not asked after each move, since waiting for something to press also lets the game settle,
    // and the monkey would then never act in between.
    if (_dice.OneIn(10)) {
        _game.WaitUntil([this] { return !Pressables().empty(); }, Game::WATCHDOG_SECONDS, "anything to press");
    }
}

std::vector<Object*> Monkey::Pressables() const {
    std::vector<Object*> found;
    const std::function<void(Object&)> search = [&](Object& object) {
        // An inactive object hides its whole branch, so its children are not searched.
        if (!object.IsActive()) return;
        if (object.GetComponent<PointerHandler>() && _game.CanTap(object)) found.push_back(&object);
        for (Object* child : object.Children()) search(*child);
    };
    search(World::Current().Root());
    return found;
}

Vec2 Monkey::AnyPoint() {
    return {_dice.Between(0, Screen::Size().x), _dice.Between(0, Screen::Size().y)};
}

Vec2 Monkey::AnyTarget() {
    std::vector<Object*> targets = Pressables();
    // Seven times in eight the ways aside are struck out. The eighth time they compete with the
    // rest on equal terms.
    if (!_dice.OneIn(8)) {
        std::erase_if(targets, [](const Object* target) { return std::ranges::count(WAYS_ASIDE, target->name); });
    }
    // Nothing may be left when only ways aside are on show or the screen is changing, and the dice
    // need something to pick from.
    if (targets.empty()) return AnyPoint();

    // A parent is drawn first, so that a grid of forty slots counts no more than a row of two buttons.
    std::vector<const Object*> parents;
    for (const Object* target : targets) {
        if (!std::ranges::count(parents, target->Parent())) parents.push_back(target->Parent());
    }
    // With forty slots under one parent and two buttons under another, each button gets 1/2 x 1/2,
    // a quarter of the picks, instead of one in 42.
    const Object* parent = _dice.Pick(parents);
    std::erase_if(targets, [&](const Object* target) { return target->Parent() != parent; });
    return _game.PointOn(*_dice.Pick(targets));
}

Key Monkey::AnyKey() {
    // One key in three is drawn from the whole keyboard, so that keys the game gives no use are
    // tried too.
    return _dice.OneIn(3) ? static_cast<Key>(_dice.Below(KEY_COUNT)) : _dice.Pick(USEFUL_KEYS);
}

void Monkey::QueueTap(Vec2 point) {
    Send(input_event::Pointer{Phase::Down, point});
    Send(input_event::Pointer{Phase::Up, point});
}

void Monkey::QueueKey(Key key) {
    Send(input_event::KeyChange{key, true});
    Send(input_event::KeyChange{key, false});
}

void LooseMonkey(uint32_t seed, int sessions) {
    for (uint32_t session = seed; session < seed + sessions; ++session) {
        // Language and build follow from the remainders by 2 and by 3, so six sessions in a row
        // cover every pairing: session 2 is an English debug build, session 5 a Japanese one.
        const bool isJapanese = session % 2 == 1;
        const bool isDebugBuild = session % 3 == 2;
        // The developer's tools are on as well, and a hero who cannot fall lets the monkey see long battles.
        const std::string switches = fmt::format(
            "{{localServer: '', systemData: {{isDebug: true, heroSuperTough: true, heroCritical: true, isFullCraft: "
            "true, localizeCode: "
            "{}}}}}",
            isJapanese ? "Japanese" : "English");
        Game game({.engine = {.language = isJapanese ? SystemLanguage::Japanese : SystemLanguage::English},
                   .isDebugBuild = isDebugBuild,
                   .settings = isDebugBuild ? switches : "",
                   .seed = session});
        TrialDice dice(session);
        const Situation situation = SituationNumber(session);
        BootInto(game, situation, dice);
        for (int bout = 0; bout < BOUTS_IN_SESSION; ++bout) {
            // By itself it would seldom find its way to anything.
            if (bout > 0 && situation == Situation::Facing) VisitSomething(game, dice);
            // This monkey is gone at the end of the statement, which restores the usual frame
            // length before a visit or the orderly player takes over.
            Monkey(game, dice.Seed(), Monkey::Expect::Flawless).Play(MOVES_IN_BOUT);
        }
        PlayOn(game);
    }
}

}  // namespace cinder
