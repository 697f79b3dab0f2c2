#pragma once

#include <algorithm>

#include "rules/run/current_game.h"
#include "rules/run/play_record.h"

// What the test player reads off the hero before it decides anything.
namespace cinder::player {

inline HeroRecord& Hero() {
    return CurrentGame::Hero();
}

inline float Meter(SurvivalStatus need) {
    return Hero().GetSurvival(need);
}

// In percent, like the meters.
inline float Life() {
    return 100.0f * static_cast<float>(Hero().GetLP()) / static_cast<float>(Hero().GetMaxLP());
}

// The stacks in the bag.
inline ItemList Stacks() {
    ItemList stacks;
    std::ranges::copy_if(CurrentGame::Bag().BagSlots(), std::back_inserter(stacks),
                         [](const ItemPtr& slot) { return slot && slot->Stack() > 0; });
    return stacks;
}

inline int Carried(std::string_view id) {
    int units = 0;
    for (const ItemPtr& stack : CurrentGame::Bag().BagSlots()) units += stack && stack->ID == id ? stack->Stack() : 0;
    return units;
}

}  // namespace cinder::player
