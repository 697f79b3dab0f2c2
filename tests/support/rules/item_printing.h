#pragma once

#include <fmt/format.h>

#include "rules/items/item_record.h"

namespace cinder {

// Stacks in order, such as "Meat 2, Stone 1". Empty slots are left out.
inline std::string StacksOf(std::span<const ItemPtr> stacks) {
    std::vector<std::string> entries;
    for (const ItemPtr& stack : stacks) {
        if (stack) entries.push_back(fmt::format("{} {}", stack->ID, stack->Stack()));
    }
    return fmt::format("{}", fmt::join(entries, ", "));
}

}  // namespace cinder
