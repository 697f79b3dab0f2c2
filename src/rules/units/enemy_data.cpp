/*
 * Fills the two monster lists from the authored asset and then lays sheet rows over them.
 * ImportRow finds or creates the entry and overwrites its sheet columns, and FinishImport restores
 * the order.
 */
#include "rules/units/enemy_data.h"

#include "engine/base/log.h"

namespace cinder {

void EnemyData::ReadAsset(const Node& asset) {
    for (const EnemyParams& row : ReadAuthored<std::vector<EnemyParams>>(asset)) {
        (row.IsBoss() ? _bossList : _enemyList).Add(row);
    }
}

const EnemyParams* EnemyData::GetEnemyParams(std::string_view unitCode) const {
    const EnemyParams* ordinary = _enemyList.Find(unitCode);
    return ordinary ? ordinary : _bossList.Find(unitCode);
}

void EnemyData::ImportRow(const SheetRow& row) {
    if (row.ID().empty()) return;
    const Weight bodySize = row.Enum<Weight>("BodySize");
    const bool isBoss = row.Bool("IsBoss");

    // Only the fields set below change; the prefab, innate conditions and special skill of an
    // existing entry stay as authored.
    EnemyParams& enemy = FindOrAdd(row.ID(), isBoss);
    enemy._tag = row.Text("Name");
    enemy._sort = row.Int("Sort");
    enemy._isBoss = isBoss;
    enemy._bodySize = bodySize;
    enemy._hp = row.Int("HP");
    enemy._skills = row.All("Skill");
    enemy._dealNum = row.Int("DealNum");
    enemy._dropItems = row.All("Drop");
}

EnemyParams& EnemyData::FindOrAdd(const std::string& unitCode, bool isBoss) {
    // Both lists are searched whatever the flag says, so a row whose flag has changed updates its
    // old entry instead of adding a second one.
    for (List* list : {&_enemyList, &_bossList}) {
        if (EnemyParams* found = list->Find(unitCode)) return *found;
    }
    Log::Warning("Warning: ID '{}' not found in cloud database.", unitCode);
    EnemyParams added;
    added._unitCode = unitCode;
    return (isBoss ? _bossList : _enemyList).Add(std::move(added));
}

// Imported rows may have new Sort values, or be new themselves.
void EnemyData::FinishImport(const cinder::ImportData&) {
    _enemyList.SortBy(&EnemyParams::Sort);
    _bossList.SortBy(&EnemyParams::Sort);
}

}  // namespace cinder
