/*
 * Merges a sheet's rows into the tuning table by ID, then drops the rows whose ID the sheet lacks
 * and puts the rest in Sort order.
 */
#include "rules/sheets/game_data.h"

namespace cinder {

GameParams::GameParams(std::string id, int sort, std::string key, int value, std::string info)
    : _id(std::move(id)), _sort(sort), _key(std::move(key)), _value(value), _info(std::move(info)) {}

// Rebuilds the whole row around its own ID, so the ID by which the table finds it cannot change
// here.
void GameParams::SetValue(int sort, std::string key, int value, std::string info) {
    *this = GameParams(_id, sort, std::move(key), value, std::move(info));
}

int GameData::GetGameParamsValue(std::string_view id) const {
    const cinder::GameParams* params = GetGameParams(id);
    return params ? params->Value() : 0;
}

std::vector<std::string> GameData::GetGameParamsKeyAll(std::string_view id) const {
    std::vector<std::string> keys;
    for (const cinder::GameParams* params : _gameParams.All()) {
        if (Contains(params->ID(), id)) keys.push_back(params->Key());
    }
    return keys;
}

// FindOrAdd reuses the row of a known ID, so a repeated ID overwrites the earlier values instead
// of adding a second row.
void GameData::ImportRow(const SheetRow& row) {
    _gameParams.FindOrAdd(row.ID()).SetValue(row.Int("Sort"), row.Text("Key"), row.Int("Value"), row.Text("Info"));
}

void GameData::FinishImport(const cinder::ImportData& sheet) {
    _gameParams.RemoveIf([&](const cinder::GameParams& params) { return !sheet.IsExistID(params.ID()); });
    _gameParams.SortBy(&cinder::GameParams::Sort);
}

}  // namespace cinder
