#pragma once

namespace cinder {

void RegisterDungeonComponents();

}  // namespace cinder
