#pragma once

#include "rules/sheets/content_table.h"
#include "rules/sheets/row_list.h"
#include "rules/sheets/sheet_table.h"
#include "rules/units/enemy_params.h"

namespace cinder {

// Every kind of monster. Models, innate conditions and special cards are authored; the rest comes from the sheet.
// An import removes no row, and a row that has been put in a list stays there whatever becomes of its boss flag.
class EnemyData : public SheetTable, public ContentTable<EnemyData> {
public:
    static constexpr std::string_view ASSET = "tables/enemies.yaml";
    static constexpr std::string_view SHEET = "Enemy";

    // The columns it reads by name that a sheet must have, beside "ID". Any other that it reads may be left out.
    static constexpr std::string_view COLUMNS[] = {"Name", "Sort", "IsBoss", "BodySize", "HP", "DealNum"};

    EnemyData() : SheetTable(SHEET, COLUMNS) {}
    // An authored row goes to the list that its own boss flag names.
    void ReadAsset(const Node& asset);

    // Each is ordered by Sort.
    const std::vector<const EnemyParams*>& EnemyList() const { return _enemyList.All(); }
    const std::vector<const EnemyParams*>& BossList() const { return _bossList.All(); }
    // Ordinary monsters are searched before bosses.
    const EnemyParams* GetEnemyParams(std::string_view unitCode) const;

private:
    using List = RowList<EnemyParams, &EnemyParams::UnitCode>;

    void ImportRow(const SheetRow& row) override;
    void FinishImport(const cinder::ImportData& sheet) override;
    EnemyParams& FindOrAdd(const std::string& unitCode, bool isBoss);

    List _enemyList;
    List _bossList;
};

}  // namespace cinder
