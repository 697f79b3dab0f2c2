#pragma once

#include <optional>
#include <vector>

#include "rules/skills/deck_record.h"

// How the test player fights. It knows what the cards and the monsters' icons show, and does not look ahead.
namespace cinder::player {

struct Play {
    size_t card;
    // In the battle record's order.
    size_t monster;
};

// The first card of the best set that the hero can pay for. Nothing when the turn should end.
std::optional<Play> ChoosePlay(const CardList& hand);

// What a card does in an ordinary fight, in points of life, for each SP that it costs.
float Efficiency(const SkillRecord& card);

}  // namespace cinder::player
