#pragma once

#include "rules/sheets/content_table.h"
#include "rules/sheets/row_list.h"
#include "rules/sheets/sheet_table.h"

namespace cinder {

class GameParams {
public:
    explicit GameParams(std::string id, int sort = 0, std::string key = {}, int value = 0, std::string info = {});

    const std::string& ID() const { return _id; }
    int Sort() const { return _sort; }
    const std::string& Key() const { return _key; }
    int Value() const { return _value; }
    // A note for the sheet's authors.
    const std::string& Info() const { return _info; }

    void SetValue(int sort, std::string key, int value, std::string info);

private:
    std::string _id;
    int _sort;
    std::string _key;
    int _value;
    std::string _info;
};

// The whole-number tuning values. After an import the table holds the sheet's rows and no others.
class GameData : public SheetTable, public ContentTable<GameData> {
public:
    static constexpr std::string_view SHEET = "Game";

    // The columns it reads by name that a sheet must have, beside "ID". Any other that it reads may be left out.
    static constexpr std::string_view COLUMNS[] = {"Sort", "Key", "Value"};

    GameData() : SheetTable(SHEET, COLUMNS) {}

    // Ordered by Sort.
    const std::vector<const cinder::GameParams*>& GameParams() const { return _gameParams.All(); }
    const cinder::GameParams* GetGameParams(std::string_view id) const { return _gameParams.Find(id); }
    // 0 when there is no such row.
    int GetGameParamsValue(std::string_view id) const;
    // The key of every row whose ID contains `id`.
    std::vector<std::string> GetGameParamsKeyAll(std::string_view id) const;

private:
    void ImportRow(const SheetRow& row) override;
    void FinishImport(const cinder::ImportData& sheet) override;

    RowList<cinder::GameParams, &cinder::GameParams::ID> _gameParams;
};

}  // namespace cinder
