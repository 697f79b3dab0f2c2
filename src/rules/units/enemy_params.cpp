/*
 * Draws a monster's loot from its drop list.
 */
#include "rules/units/enemy_params.h"

#include "engine/base/random.h"
#include "rules/items/item_record.h"

namespace cinder {

std::vector<std::shared_ptr<ItemRecord>> EnemyParams::GetDropItems(int dropNum) const {
    std::vector<std::shared_ptr<ItemRecord>> loot;
    for (int i = 0; i < dropNum && !_dropItems.empty(); ++i) {
        // Nothing is taken out of the list, so an entry can come up again. "None" uses up a draw,
        // so the result may be shorter than dropNum.
        const std::string& entry = _dropItems[Random::Range(0, static_cast<int>(_dropItems.size()))];
        if (entry != "None") loot.push_back(std::make_shared<ItemRecord>(entry, 1));
    }
    return loot;
}

}  // namespace cinder
