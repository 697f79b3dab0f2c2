#pragma once

#include "rules/units/unit_record.h"

// The two sides of the current battle, fallen units included. Outside a battle the monsters' side is empty.
namespace cinder {

UnitList GetTeamRecords(const UnitRecord& unitRecord);
UnitList GetEnemyRecords(const UnitRecord& unitRecord);

// Those of the list that have not fallen.
UnitList Standing(UnitList units);

}  // namespace cinder
