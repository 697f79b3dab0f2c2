#pragma once

#include "rules/floors/dungeon_params.h"
#include "rules/sheets/content_table.h"
#include "rules/sheets/row_list.h"
#include "rules/sheets/sheet_table.h"

namespace cinder {

// One group of monsters and the cell on which it waits.
struct EnemyEncount {
    std::vector<std::string> EnemyIDs;  // the leader first
    Cell Pos;
};

// The floors, ordered by ID. An import never removes one.
class DungeonData : public SheetTable, public ContentTable<DungeonData> {
public:
    static constexpr std::string_view ASSET = "tables/dungeons.yaml";
    static constexpr std::string_view SHEET = "Dungeon";

    // The columns it reads by name that a sheet must have, beside "ID". Any other that it reads may be left out.
    static constexpr std::string_view COLUMNS[] = {
        "A",          "B",      "C",      "D",      "E",      "F",       "G",     "Floor",       "Mapped",
        "Boss",       "Size",   "Exit",   "Wall",   "Bon",    "Wor",     "For",   "Anv",         "Dum",
        "Bed",        "Che",    "Wat",    "Hunger", "Thirst", "Fatigue", "Temp",  "EncountGrid", "MaxWeight",
        "EnemyLevel", "Enemy0", "Enemy1", "Enemy2", "Enemy3", "Enemy4",  "Boss0", "Boss1",       "Boss2"};

    DungeonData() : SheetTable(SHEET, COLUMNS) {}
    void ReadAsset(const Node& asset);

    const std::vector<const DungeonParams*>& DungeonList() const { return _dungeonList.All(); }
    const DungeonParams* GetDungeonParams(std::string_view dungeonID) const { return _dungeonList.Find(dungeonID); }
    const DungeonParams* GetDungeonParams(int floor, RootEventCode rootEventCode) const;

    // One group for each cell, or none at all on a floor without known monsters. The leaders take turns through the
    // floor's list; followers join by chance, which falls as the group's weight budget is spent.
    std::vector<EnemyEncount> GetEnemyEncount(std::string_view dungeonID, const std::vector<Cell>& encountPos) const;

private:
    void ImportRow(const SheetRow& row) override;
    void FinishImport(const cinder::ImportData& sheet) override;

    // The percent chance of a follower while the whole budget is left.
    int _groupEncountIndex = 120;
    RowList<DungeonParams, &DungeonParams::ID> _dungeonList;
};

// Those of the unit codes that the enemy table has. Each of the others is logged as a warning.
std::vector<std::string> KnownEnemies(std::vector<std::string> unitCodes);

}  // namespace cinder
