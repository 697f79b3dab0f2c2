#pragma once

#include "rules/items/bag_record.h"

// What items do to the current hero and bag. Where one of these returns false, nothing has changed.
namespace cinder {

inline constexpr char EMPTY_BOTTLE[] = "EmptyBottle";
inline constexpr char WATER_BOTTLE[] = "WaterBottle";

bool IsMedicine(const ItemParams& item);
bool IsEdible(const ItemParams& item);
bool IsEquipment(const ItemParams& item);

// Lifts the conditions that the medicine is for.
void Cure(const ItemParams& medicine);
// Stills hunger and thirst, and may bring food poisoning.
void Nourish(const ItemParams& food);
// Takes a unit off a find, or out of the bag. Only one from the bag leaves its bottle.
void UseUpOne(ItemRecord& item);
// Whether the bottle that using up one unit leaves would find room: otherwise it would be lost, although the
// drink's text promises it back.
bool HasRoomToUseUpOne(const ItemRecord& item);

// Puts on one unit from the bag: of that very stack, or else of the first of its kind. What was worn takes the
// emptied slot; when units stay behind in it, that needs room elsewhere.
bool Equip(const ItemRecord& item);
bool TakeOff(const ItemRecord& worn);
// Moves one unit of a find into the bag.
bool TakeFind(ItemRecord& find);
// Turns one empty bottle, which the hero must have, into a full one.
bool FillBottle();

// A copy of the bag, on which to try whether an exchange would fit.
class TrialBag {
public:
    TrialBag();

    // A unit that is worn, and not in the bag, frees nothing.
    void Remove(const std::string& id);
    bool Add(const std::string& id);

private:
    BagRecord _bag;
};

}  // namespace cinder
