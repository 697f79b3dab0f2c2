#pragma once

#include "engine/base/enum.h"

namespace cinder {

CINDER_ENUM(UnitCategory, Hero, Enemy);
CINDER_ENUM(StanceCode, Guard, Hide, Charge);
CINDER_ENUM(SpecCode, None = -1, Str = 0, Con, Int, Mnd, Vit, Tgh, Tcn, Res);
CINDER_ENUM(SurvivalStatus, Hunger, Thirst, Fatigue, Temperature);
// Why a unit cannot act.
CINDER_ENUM(DisabledCode, None, Dead, Disabled);
// How a unit's view reacts to an effect shown on it.
CINDER_ENUM(EffectType, None, Damage, Guard, Recovery, Poison);

}  // namespace cinder
