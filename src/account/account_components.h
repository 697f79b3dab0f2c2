#pragma once

namespace cinder {

void RegisterAccountComponents();

}  // namespace cinder
