#pragma once

namespace cinder {

void RegisterMenusComponents();

}  // namespace cinder
