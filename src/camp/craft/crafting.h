#pragma once

#include "rules/items/item_record.h"

namespace cinder {

enum class CraftOutcome {
    // The materials are spent, and the bag has room for the product, which the caller hands over.
    Made,
    // A pouch or a torch: the materials are spent and it has taken effect.
    Applied,
    // Fuel, which leaves its materials in the bag.
    Refuelled,

    // Refusals, after which nothing has changed.
    LacksMaterials,
    BagIsFull,
    PouchIsFull,
    FuelIsFull,
};

bool HasMaterialsFor(const ItemRecord& recipe);

// Crafts one unit from the current bag.
CraftOutcome Craft(const ItemRecord& recipe);

}  // namespace cinder
