#pragma once

#include "engine/input/input_system.h"
#include "support/game/game.h"
#include "support/soak/trial_dice.h"

namespace cinder {

// Taps, holds, drags, types and presses keys at random, often twice or two things at once, over frames of any length.
class Monkey {
public:
    // `Flawless`: a logged error or a missing text is a failure too. Mangled input is allowed both.
    enum class Expect { Flawless, Alive };

    Monkey(Game& game, uint32_t seed, Expect expect);
    ~Monkey();

    // Ends with nothing held down. Throws when the game has long offered nothing to press.
    void Play(int moves);

private:
    void Move();
    void PressTwice();
    void TapWithKey();
    void Drag();
    void Type();
    void Inspect();

    std::vector<Object*> Pressables() const;
    Vec2 AnyPoint();
    Vec2 AnyTarget();
    Key AnyKey();
    void QueueTap(Vec2 point);
    void QueueKey(Key key);

    Game& _game;
    TrialDice _dice;
    Expect _expect;
};

}  // namespace cinder
