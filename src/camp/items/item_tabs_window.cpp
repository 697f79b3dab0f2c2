/*
 * Switches between tab pages that share one item panel. SelectTab returns a reference to the
 * chosen number, so what TouchTab assigns is what ShowPage then reads.
 */
#include "camp/items/item_tabs_window.h"

#include "camp/craft/craft_list_controller.h"
#include "camp/items/bag_list_controller.h"
#include "camp/items/equipment_list_controller.h"

namespace cinder {

void ItemTabsWindow::StartCanvas() {
    _itemContent->ClearInfo();
    _itemContent->SetCraftListController(GetComponent<CraftListController>());
    // No list is filled here, and TouchTab ignores the tab already chosen, so the first page needs
    // a call of ShowPage.
    for (const auto& page : _tabPageObjects) page->SetActive(false);
    _tabs->SetOnChoose(Bind(this, &ItemTabsWindow::TouchTab));
    _tabs->ShowChosen(SelectTab());
}

void ItemTabsWindow::TouchTab(int no) {
    if (no == SelectTab()) return;
    SelectTab() = no;
    _itemContent->ClearInfo();
    GetComponent<CraftListController>()->HideContent();
    ShowPage();
}

void ItemTabsWindow::ShowPage() {
    _tabs->ShowChosen(SelectTab());
    ShowOnly(_tabPageObjects, SelectTab());
    GetComponent<BagListController>()->ClearSelectBag();
    GetComponent<EquipmentListController>()->ClearSelectEquip();
    FillPage(SelectTab());
}

}  // namespace cinder
