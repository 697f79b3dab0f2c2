#pragma once

#include "rules/floors/ladder_record.h"
#include "support/game/game.h"
#include "support/soak/trial_dice.h"

namespace cinder {

// `Facing` is the dungeon with the party before a facility, a find, a door or an event.
CINDER_ENUM(Situation, FirstStart, Dungeon, Battle, Facing, PowerUp, Result, Ending);

// Some situation, by turns as the number goes up. Those with the most to do in them come most often.
Situation SituationNumber(uint32_t number);

// A ladder that promises any facilities on the floor below.
LadderRecord AnyPromises(TrialDice& dice);

// Starts the game and takes it there, on any floor and with any items and cards. Where the tables have no such floor,
// it stays where the game goes instead.
void BootInto(Game& game, Situation situation, TrialDice& dice);

// In the dungeon, with a living hero: puts the party before something on its floor, and uses it. Elsewhere, nothing.
void VisitSomething(Game& game, TrialDice& dice);

}  // namespace cinder
