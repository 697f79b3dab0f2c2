/*
 * Runs the loot window over a shared list of finds, with one slot for each find. Touching a find
 * shows it in the item panel, and ReSelect, called after an action there, redraws or removes its
 * slot and picks the next one. When the list is empty the window closes itself. InitReward has to
 * run before StartCanvas, because it fetches the bag list and makes the slots that StartCanvas
 * uses, and a re-roll runs it again.
 */
#include "camp/loot/canvas_reward_controller.h"

#include <algorithm>

#include "camp/camp_site.h"
#include "camp/messages.h"
#include "core/hub/game_manager.h"
#include "rules/floors/dungeon_generator.h"
#include "rules/run/play_record.h"
#include "rules/sheets/prefab_data.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {

CanvasRewardController& CanvasRewardController::Show(SharedItemList rewardRecords, GridCode gridCode, bool isCheckDump,
                                                     bool isActiveCheck) {
    auto& window = Instantiate<CanvasRewardController>(PrefabData::Instance().CanvasRewardPrefab);
    window.InitReward(std::move(rewardRecords), gridCode, isCheckDump, isActiveCheck);
    window.Open();
    return window;
}

void CanvasRewardController::InitReward(SharedItemList rewardRecords, GridCode gridCode, bool isCheckDump,
                                        bool isActiveCheck) {
    // A missing list becomes an empty one, so the other methods can read it without a null check.
    _rewardRecords = rewardRecords ? std::move(rewardRecords) : std::make_shared<ItemList>();
    _gridCode = gridCode;
    _isCheckDump = isCheckDump;
    _isActiveCheck = isActiveCheck;
    _bagListController = GetComponent<BagListController>();
    _bagListController->ShowContent();

    // A stack that reads as empty could never be taken, and would keep its source from running out.
    ItemList& finds = *_rewardRecords;
    std::erase_if(finds, [](const ItemPtr& find) { return !find || find->Stack() <= 0; });
    // The slots are made after the clean-up, so that slot and find share an index.
    // RedrawSelectedFind relies on this.
    _itemSlotList = ItemSlotController::MakeSlots(*_contentsTransform, static_cast<int>(finds.size()));
    for (size_t i = 0; i < finds.size(); ++i) {
        _itemSlotList[i]->SetItemRecord(finds[i], Bind(this, &CanvasRewardController::TouchReward));
    }
    _emptyObject->SetActive(finds.empty());
    _rerollButton->GetObject().SetActive(OffersReroll());
}

bool CanvasRewardController::OffersReroll() const {
    const bool isNode = _gridCode == GridCode::Junk || _gridCode == GridCode::Grass || _gridCode == GridCode::Ore;
    // The kind of source is tested first, so the map is not asked about sources that cannot be
    // re-rolled.
    return isNode && !GameManager::MapRecord().GetGridRerolled(PartyCell());
}

void CanvasRewardController::StartCanvas() {
    _bagListController->SetTouchReaction(Bind(this, &CanvasRewardController::TouchBag));
    // The slot number starts at 0, so the window opens with its first find selected.
    SetSelectItem();
    _rerollButton->OnClickCallback = Bind(this, &CanvasRewardController::TouchReroll);

    std::vector<TutorialType>& seen = GameManager::PlayRecord().TutorialList;
    if (std::ranges::find(seen, TutorialType::Reward) == seen.end()) {
        _bubble->SetActive(true);
        seen.push_back(TutorialType::Reward);
    }
}

void CanvasRewardController::SetSelectItem() {
    if (_selectSlotNo == NO_SLOT || _itemSlotList.empty()) return;
    // The number is kept when a find runs out, so the selection passes to the following find. At
    // the end it is clamped: if the last of 3 finds goes, number 2 becomes min(2, 1) = 1.
    TouchReward(*_itemSlotList[std::min<size_t>(_selectSlotNo, _itemSlotList.size() - 1)]);
}

void CanvasRewardController::TouchReward(ItemSlotController& slot) {
    _selectSlotController.Set(&slot);
    const auto position = std::ranges::find(_itemSlotList, &slot, &Handle<ItemSlotController>::Get);
    _selectSlotNo = static_cast<int>(position - _itemSlotList.begin());
    // Only one side holds a selection. A touched find clears the bag's, and TouchBag clears this
    // one.
    _bagListController->ClearSelectBag();
    _itemContent->ShowRewardInfo(slot.ItemRecord(), {_bagListController, this});
}

void CanvasRewardController::TouchBag(ItemSlotController&) {
    _selectSlotController.Set(nullptr);
    // Without this, the next SetSelectItem would pull the selection from the bag back to a find.
    _selectSlotNo = NO_SLOT;
}

void CanvasRewardController::ReSelect(bool /*isActiveCheck*/, bool /*isClear*/) {
    // The used-up find has to leave the list before the test for emptiness, or the window would
    // stay open after the last one.
    RedrawSelectedFind();
    if (!_rewardRecords->empty()) return SetSelectItem();
    if (_isActiveCheck) UseUpPartyCell();
    TouchClose();
}

void CanvasRewardController::RedrawSelectedFind() {
    ItemSlotController* slot = _selectSlotController.Get();
    if (!slot) return;
    if (slot->ItemRecord()->Stack() > 0) return slot->ShowItem();
    // Find and slot are removed together to keep the indexes equal. The slot is destroyed last
    // because its record is still needed to find the entry.
    std::erase(*_rewardRecords, slot->ItemRecord());
    _itemSlotList.erase(_itemSlotList.begin() + _selectSlotNo);
    slot->GetObject().Destroy();
}

void CanvasRewardController::ClearReroll() {
    _rerollButton->GetObject().SetActive(false);
    // The debug gift box also opens before there is a floor.
    if (const auto& map = GameManager::DungeonRecord().MapRecord()) map->SetGridRerolled(PartyCell(), true);
}

void CanvasRewardController::TouchReroll() {
    // The cell is marked first, so InitReward already sees it as re-rolled and keeps the button
    // hidden.
    ClearReroll();
    MapRecord& map = GameManager::MapRecord();
    map.SetDropItems(PartyCell(), DungeonGenerator::GetDropItems(_gridCode, *_rewardRecords));
    InitReward(map.GetDropItems(PartyCell()), _gridCode, _isCheckDump, _isActiveCheck);
    // Selects the find at the old place in the new list, or closes the window if the new roll is
    // empty.
    ReSelect(false, false);
}

void CanvasRewardController::TouchClose() {
    // With nothing left there is nothing to lose, so the question is skipped.
    if (_rewardRecords->empty() || !_isCheckDump) return WindowClose();
    Ask("RewardClose", Bind(this, &CanvasRewardController::WindowClose));
}

void CanvasRewardController::WindowClose() {
    if (ICampSite::Current) ICampSite::Current->EndLookDown();
    if (const auto& mapView = CurrentGame::Links().mapView) mapView->ShowMapping(PartyCell());
    Close([] { ShowTutorial(TutorialType::Survive3); });
}

}  // namespace cinder
