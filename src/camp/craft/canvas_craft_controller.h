#pragma once

#include "camp/items/item_tabs_window.h"

namespace cinder {

// The window of a crafting facility, and the bonfire's cooking. It always opens on the recipes.
class CanvasCraftController final : public ItemTabsWindow {
public:
    // A forge also warms the hero.
    void Init(FacilityCode facilityCode);

    CINDER_FIELDS_AFTER(ItemTabsWindow, _titleText);

private:
    enum Tab { BAG, EQUIPMENT, RECIPES };

    void StartCanvas() override;
    int& SelectTab() override { return _selectTab; }
    void FillPage(int no) override;

    Handle<Text> _titleText;
    int _selectTab = RECIPES;
    FacilityCode _facilityCode = FacilityCode::None;
};

}  // namespace cinder
