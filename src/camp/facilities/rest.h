#pragma once

#include "rules/items/item_record.h"

// What the facilities do for the current hero. Each refreshes the displays.
namespace cinder {

// A fire or a forge: full warmth.
void WarmHero();
// A night's sleep: half the hero's life, and no fatigue.
void RestHero();
void QuenchThirst();
// Takes the herb on offer: a share of life and of each need, and one step off every bad condition.
void ConsumeHerb();

// What a bed yields when it is taken apart.
ItemList BedParts();

}  // namespace cinder
