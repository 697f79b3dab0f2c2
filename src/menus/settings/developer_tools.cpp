// The part of the settings window that only a debug build shows.

#include "camp/loot/canvas_reward_controller.h"
#include "camp/skills/canvas_forget_controller.h"
#include "core/data/data_manager.h"
#include "menus/settings/canvas_config_controller.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/system_data.h"

namespace cinder {
namespace {

// The stack size given to each item that GiftBox makes.
constexpr int GIFT_STACK = 100;

// Shared by both skill tools, which differ in the mode alone. Init comes before Open, so the
// window knows its mode and the settings object when it opens.
void OpenForgetWindow(Object& settings, CanvasForgetController::Mode mode) {
    auto& window = Instantiate<CanvasForgetController>(PrefabData::Instance().CanvasForgetPrefab);
    window.Init(&settings, mode);
    window.Open();
}

}  // namespace

void CanvasConfigController::ShowLog() {
    GameManager::Instance().ShowLog();
}

void CanvasConfigController::ClearLog() {
    GameManager::Instance().LogReset();
}

void CanvasConfigController::TouchDBver() {
    // The version goes to the log and not to a text of this window.
    GameManager::SetLog(DataManager::Instance().GetOnlineVersion());
}

void CanvasConfigController::TouchDebugUp() {
    _debugInfoText->SetText("");
}

void CanvasConfigController::GiftBox() {
    const SystemData::IdList* ids = SystemData::Instance().GiftItem();
    // Without a list nothing is given and the settings stay open.
    if (!ids) return;
    const auto gifts = std::make_shared<ItemList>();
    // Each listed ID becomes an entry of its own, so three IDs give three stacks of 100.
    for (const std::string& id : *ids) gifts->push_back(MakeItem(id, GIFT_STACK));
    CanvasRewardController::Show(gifts, GridCode::None, /*isCheckDump=*/false, /*isActiveCheck=*/false);
    Close();
}

void CanvasConfigController::ForgetSkill() {
    OpenForgetWindow(GetObject(), CanvasForgetController::Mode::DebugForget);
    Close();
}

void CanvasConfigController::GetSkill() {
    OpenForgetWindow(GetObject(), CanvasForgetController::Mode::DebugGet);
    Close();
}

}  // namespace cinder
