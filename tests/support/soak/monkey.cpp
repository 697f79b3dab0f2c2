#include "support/soak/monkey.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_handler.h"
#include "support/soak/situation.h"
#include "support/soak/trials.h"

namespace cinder {
namespace {

using Phase = input_event::Pointer::Phase;

constexpr int MOVES_IN_SESSION = 300;

// The ways to end a run or leave a scene at once. A monkey that took them freely would see little else.
constexpr std::string_view WAYS_OUT[] = {"GiveUp", "ToTitle", "SettingsButton"};

constexpr Key USEFUL_KEYS[] = {Key::Up,   Key::Up,    Key::Up,    Key::Left,  Key::Right,
                               Key::Down, Key::Enter, Key::Enter, Key::Space, Key::Escape,
                               Key::I,    Key::M,     Key::T,     Key::Q,     Key::E};

void Send(input_event::Any event) {
    InputSystem::Current().Send(std::move(event));
}

}  // namespace

Monkey::Monkey(Game& game, uint32_t seed, Expect expect) : _game(game), _dice(seed), _expect(expect) {
    _game.FrameSeconds = [this] {
        return _dice.OneIn(2) ? Engine::FRAME_SECONDS : _dice.Between(0.001f, Engine::LONGEST_FRAME_SECONDS);
    };
}

Monkey::~Monkey() {
    _game.FrameSeconds = [] { return Engine::FRAME_SECONDS; };
}

void Monkey::Play(int moves) {
    for (int i = 0; i < moves; ++i) {
        Move();
        while (InputSystem::Current().HasPendingEvents()) _game.Step();
        if (_dice.OneIn(2)) _game.Wait(_dice.Between(0, 0.7f));
        Inspect();
    }
}

void Monkey::Move() {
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
        QueueTap(isSame ? point : AnyTarget());
    }
}

// A key, or the loss of the window's focus, comes while a finger is down or just as it lifts.
void Monkey::TapWithKey() {
    _game.PointerDown(AnyTarget());
    if (_dice.OneIn(2)) Send(input_event::Pointer{Phase::Up, Input::PointerPosition()});
    _dice.OneIn(8) ? Send(input_event::FocusLost{}) : QueueKey(AnyKey());
    _game.Wait(_dice.Between(0, 0.5f));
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
    if (_dice.OneIn(10)) {
        _game.WaitUntil([this] { return !Pressables().empty(); }, Game::WATCHDOG_SECONDS, "anything to press");
    }
}

std::vector<Object*> Monkey::Pressables() const {
    std::vector<Object*> found;
    const std::function<void(Object&)> search = [&](Object& object) {
        if (!object.active) return;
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
    if (!_dice.OneIn(8)) {
        std::erase_if(targets, [](const Object* target) { return std::ranges::count(WAYS_OUT, target->name); });
    }
    return targets.empty() ? AnyPoint() : _game.PointOn(*_dice.Pick(targets));
}

Key Monkey::AnyKey() {
    return _dice.OneIn(5) ? static_cast<Key>(_dice.Below(KEY_COUNT)) : _dice.Pick(USEFUL_KEYS);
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
        const bool isJapanese = session % 2 == 1;
        const bool isDebugBuild = session % 3 == 2;
        // The developer's tools are on as well, and a hero who cannot fall lets the monkey see long battles.
        const std::string switches = fmt::format(
            "{{localServer: '', systemData: {{isDebug: true, heroSuperTough: true, isFullCraft: true, localizeCode: "
            "{}}}}}",
            isJapanese ? "Japanese" : "English");
        Game game({.engine = {.language = isJapanese ? SystemLanguage::Japanese : SystemLanguage::English},
                   .isDebugBuild = isDebugBuild,
                   .settings = isDebugBuild ? switches : "",
                   .seed = session});
        TrialDice dice(session);
        BootInto(game, SituationNumber(session), dice);
        Monkey(game, dice.Seed(), Monkey::Expect::Flawless).Play(MOVES_IN_SESSION);
    }
}

}  // namespace cinder
