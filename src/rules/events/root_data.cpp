/*
 * Fills route questions from sheet rows and hands out their texts in the game's language.
 * ImportRow finds or adds the entry under the row's ID and lets Import overwrite it, so a repeated
 * ID updates one entry. Each text getter picks by GetLocalizeNo, which must give 0 or 1, since a
 * text has two entries.
 */
#include "rules/events/root_data.h"

#include "rules/sheets/system_data.h"

namespace cinder {

// The ID and the prefab are left alone, so a new import keeps the authored object. Codes are cast
// from plain numbers: a Root of 2 gives C.
void RootParams::Import(const SheetRow& row) {
    _eventPlace = static_cast<DungeonPlace>(row.Int("Place"));
    _rootEventCode = static_cast<cinder::RootEventCode>(row.Int("Root"));
    _dungeonID = row.Text("Dungeon");
    _eventMessages = row.Translations("Message");
    _selectMessages0 = row.Translations("ButtonA");
    _selectMessages1 = row.Translations("ButtonB");
    _changeSelect = row.Int("Select");
    _changeRoot = static_cast<cinder::RootEventCode>(row.Int("ChangeRoot"));
    _isLookdown = row.Bool("LookDown");
    _resultAMessages = row.Translations("ResultA");
    _resultBMessages = row.Translations("ResultB");
}

const std::string& RootParams::GetMessage(int /*mode*/) const {
    return _eventMessages[GetLocalizeNo()];
}

const std::string& RootParams::GetSelectA() const {
    return _selectMessages0[GetLocalizeNo()];
}

const std::string& RootParams::GetSelectB() const {
    return _selectMessages1[GetLocalizeNo()];
}

// Any answer but 0 gets the text of B, -1 included.
const std::string& RootParams::GetResultMessage(int select) const {
    return (select == 0 ? _resultAMessages : _resultBMessages)[GetLocalizeNo()];
}

void RootData::ReadAsset(const Node& asset) {
    _eventRootList.Read(asset);
}

std::vector<const RootParams*> RootData::GetRootParamsList(std::string_view dungeonID, RootEventCode rootEventCode,
                                                           int /*mode*/) const {
    return _eventRootList.Where([&](const RootParams& event) {
        return event.DungeonID() == dungeonID && event.RootEventCode() == rootEventCode;
    });
}

void RootData::ImportRow(const SheetRow& row) {
    _eventRootList.FindOrAdd(row.ID()).Import(row);
}

}  // namespace cinder
