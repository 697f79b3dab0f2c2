#pragma once

namespace cinder {

void RegisterCoreComponents();

}  // namespace cinder
