/*
 * Implements the hub's part that lives across scenes: handing the play record to CurrentGame, the
 * list of modal windows and the captured log. Log messages arrive through a subscription, gather
 * in one string and are shown by Update while the log is switched on. Windows are kept in the
 * order they registered, and entries whose window is gone are skipped when the list is queried.
 */
#include "core/hub/game_manager.h"

#include <algorithm>

#include "core/data/play_record_loader.h"
#include "core/windows/info_manager.h"
#include "engine/base/build.h"
#include "engine/input/input.h"
#include "rules/items/item_data.h"
#include "rules/sheets/system_data.h"
#include "rules/skills/skill_record.h"
#include "rules/units/hero_record.h"

namespace cinder {
namespace {

bool IsListed(const Handle<Object>& modal) {
    return static_cast<bool>(modal);
}

}  // namespace

void GameManager::OnCreate() {
    // A second hub leaves here, so it neither captures the log twice nor takes over the host link.
    if (!KeepFirstInstance()) return;
    _logSubscription = Log::Subscribe(Bind(this, &GameManager::OnReceiveLog));
    CurrentGame::Links().host = this;
}

void GameManager::Start() {
    Input::SetMultiTouch(false);
}

void GameManager::Update() {
    LogText->GetObject().SetActive(IsLog);
    if (IsLog) LogText->SetText(_log);
}

void GameManager::OnDestroy() {
    // Only the registered hub drops the current game; a surplus one being destroyed must leave it
    // installed.
    if (FindInstance() == this) CurrentGame::Install(nullptr);
}

void GameManager::LoadPlayRecord(const StatusCallback& callBackStatus) {
    const StatusCallback report = callBackStatus ? callBackStatus : [](const std::string&) {};
    if (_isPlayRecordLoad) return report("PlayRecord is already loaded.");
    LoadOrCreatePlayRecord(report);
    // Set only after loading returns, so an exception leaves it false; SaveOnLeaving relies on it
    // too.
    _isPlayRecordLoad = true;
}

void GameManager::SetPlayRecord(std::shared_ptr<cinder::PlayRecord> playRecord) {
    CurrentGame::Install(std::move(playRecord));
}

int GameManager::GetLocalizeNo() {
    return cinder::GetLocalizeNo();
}

// A negative slot asks for nothing and passes. Otherwise the item data must know the slot and
// grade, and the worn item must reach that grade: for grade 2, a worn 3 passes, while a 1 or an
// empty slot fails.
bool GameManager::GetIsEquiped(const SkillRecord& skillRecord) {
    const SkillParams& skill = skillRecord.SkillParams();
    const int slot = skill.CraftEquipmentSlot();
    const int grade = skill.CraftEquipmentGrade();
    if (slot < 0) return true;
    if (!ItemData::Instance().FindItemSLotAndGrade(slot, grade)) return false;

    const auto& equipments = HeroRecord().Equipments();
    const ItemParams* worn = slot < std::ssize(equipments) ? ItemIn(equipments[slot]) : nullptr;
    return worn && worn->EquipmentElement.Grade() >= grade;
}

bool GameManager::IsModal() const {
    return std::ranges::any_of(_modals, IsListed);
}

bool GameManager::IsTopModal(const Object& object) const {
    // Searches from the newest entry back, so a destroyed window at the end does not hide the live
    // one beneath it.
    const auto top = std::find_if(_modals.rbegin(), _modals.rend(), IsListed);
    return top != _modals.rend() && *top == &object;
}

void GameManager::SetModal(Object& object) {
    // The director hears of it before the window is listed, so IsModal does not count this window
    // yet during OpenModal.
    if (Director) Director->OpenModal();
    _modals.emplace_back(&object);
}

void GameManager::RemoveModal(const Object& object) {
    std::erase_if(_modals, [&](const Handle<Object>& modal) { return !modal || modal == &object; });
}

void GameManager::UpdateInfo() {
    if (Director) Director->UpdateInfo();
}

void GameManager::SetLog(std::string_view text) {
    Instance()._log.append(text).push_back('\n');
}

void GameManager::OnReceiveLog(const std::string& logText, LogType logType) {
    SetLog(logText);
    InfoManager* dialogs = InfoManager::FindInstance();
    if (dialogs && Build::IsDebug() && logType >= LogType::Error) {
        dialogs->ShowDialog(fmt::format("{0}\n{1}", logType, logText));
    }
}

}  // namespace cinder
