/*
 * Picks an item's texts by the current language and stores the values an import brings.
 */
#include "rules/items/item_params.h"

#include "rules/items/item_record.h"
#include "rules/sheets/system_data.h"

namespace cinder {

ItemList CraftElement::GetMaterial() const {
    // The units A, B, A become a stack of 2 A and a stack of 1 B.
    return StackUnits(_materials);
}

const std::string& ItemParams::Name() const {
    // The language number must be 0 or 1, since there are two texts.
    return _names[GetLocalizeNo()];
}

const std::string& ItemParams::Info() const {
    return _infos[GetLocalizeNo()];
}

void ItemParams::SetParams(std::string tag, Texts names, Texts infos, int stack, int sort, CraftCategory category,
                           bool isImportant, std::string node, std::array<int, 2> dropFloors, int random,
                           bool initBag) {
    // The ID, the icon and the four element members are left as they are.
    _tag = std::move(tag);
    SetName(std::move(names));
    SetInfo(std::move(infos));
    _stack = stack;
    _sort = sort;
    _category = category;
    _isImportant = isImportant;
    _node = std::move(node);
    _dropFloors = dropFloors;
    _random = random;
    _initBag = initBag;
}

}  // namespace cinder
