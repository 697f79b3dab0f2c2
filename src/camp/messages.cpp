/*
 * Turns text keys into localized dialogs. Refuse adds the error sound, which the other dialogs
 * leave out unless they go through it.
 */
#include "camp/messages.h"

#include "core/sound/sound_manager.h"
#include "core/windows/info_manager.h"
#include "rules/items/item_record.h"
#include "rules/sheets/localize_data.h"

namespace cinder {

void Refuse(std::string_view key) {
    SoundManager::Instance().PlayErrorSE();
    InfoManager::Instance().ShowDialog(LocalizeData::GetLocalize(key));
}

void RefuseForFullBag() {
    Refuse("BagIsFull_INFO");
}

void Ask(std::string_view key, Action yesAction, Action noAction) {
    InfoManager::Instance().ShowDialog(LocalizeData::GetLocalize(key), std::move(yesAction), std::move(noAction));
}

void SayItemIsMissing(std::string_view key, const std::string& itemID) {
    // A record of one unit is made here only to look up the item's name.
    InfoManager::Instance().ShowDialog(LocalizeData::GetLocalize(key, {ItemRecord(itemID, 1).Name()}));
}

}  // namespace cinder
