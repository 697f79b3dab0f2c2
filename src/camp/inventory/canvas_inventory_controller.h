#pragma once

#include "camp/items/item_tabs_window.h"

namespace cinder {

// The hero's cards, bag and equipment, and the recipes that need no facility.
class CanvasInventoryController final : public ItemTabsWindow {
public:
    // It opens on the tab that was shown last, until the game is quit or this is called.
    static void ResetTab() { _selectTab = CARDS; }

    void OnOpenWindow() override { ShowPage(); }

private:
    enum Tab { CARDS, BAG, RECIPES, EQUIPMENT };

    void UpdateInput() override;
    int& SelectTab() override { return _selectTab; }
    void FillPage(int no) override;

    static inline int _selectTab = CARDS;
};

}  // namespace cinder
