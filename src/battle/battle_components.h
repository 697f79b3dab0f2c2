#pragma once

namespace cinder {

void RegisterBattleComponents();

}  // namespace cinder
