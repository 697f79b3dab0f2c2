#pragma once

namespace cinder {

void RegisterCampComponents();

}  // namespace cinder
