#pragma once

#include <vector>

#include "engine/base/handle.h"

namespace cinder {

// A list of items that the item panel refreshes after an action.
class IListContent {
public:
    virtual ~IListContent() = default;

    // Rebuilds the list from the records.
    virtual void ShowContent() = 0;
    // After that: shows the selected entry in the panel again, or clears the selection.
    virtual void ReSelect(bool isActiveCheck, bool isClear) = 0;
    // Ends the loot window's offer of a re-roll.
    virtual void ClearReroll() {}
};

using ListContents = std::vector<Handle<IListContent>>;

}  // namespace cinder
