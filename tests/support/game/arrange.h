#pragma once

#include "rules/events/root_event_code.h"
#include "support/game/game.h"

// Short cuts to a point in a run, for tests and tools that are about what happens there.
namespace cinder {

// The saved game has given its consent and seen the prologue and every help page.
void MakeVeteran();

// From an open stage or any scene: the dungeon of that floor, on a route that has one.
void EnterFloor(Game& game, int floor, RootEventCode route = RootEventCode::A);

// From the dungeon: a battle with these monsters, as far as its scene's start.
void EnterBattle(Game& game, const std::vector<std::string>& monsters, bool isLastBattle = false);

}  // namespace cinder
