#pragma once

#include "camp/button_row.h"
#include "camp/camp_window.h"
#include "camp/items/item_content_controller.h"

namespace cinder {

// A window whose tabs hold the bag, the equipment and the recipes over one item panel. The three lists are
// components of its own object.
class ItemTabsWindow : public CampWindow {
public:
    void TouchTab(int no);

    CINDER_FIELDS_AFTER(CampWindow, _tabs, _tabPageObjects, _itemContent);

protected:
    // Leaves the panel empty and every page hidden.
    void StartCanvas() override;
    void ShowPage();
    int TabCount() const { return static_cast<int>(_tabPageObjects.size()); }

    virtual int& SelectTab() = 0;
    // Fills the list on that tab's page.
    virtual void FillPage(int no) = 0;

private:
    Handle<ButtonRow> _tabs;
    std::vector<Handle<Object>> _tabPageObjects;
    Handle<ItemContentController> _itemContent;
};

}  // namespace cinder
