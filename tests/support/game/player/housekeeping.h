#pragma once

#include "rules/items/item_record.h"
#include "rules/skills/skill_record.h"

// How the test player keeps its bag: what to eat, wear, make, learn, take and leave. It goes by the tables' figures.
// Each choice is null, or empty, when there is nothing worth doing.
namespace cinder::player {

inline constexpr char FLINT[] = "Flint01";

// Food, drink or medicine that is called for now.
ItemPtr ChooseToConsume();
ItemPtr ChooseToEquip();
std::string ChooseToCraft(FacilityCode facility);
std::string ChooseToLearn();
// The order number of a card that the deck is better without, or 0.
int ChooseToForget();

// A find that is worth more than the room it takes.
ItemPtr ChooseToTake(const ItemList& finds);
bool HasRoomFor(const ItemRecord& find);
// Never `keep`.
ItemPtr LeastUsefulStack(const ItemPtr& keep = nullptr);

}  // namespace cinder::player
