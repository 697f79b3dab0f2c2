#pragma once

namespace cinder {

void RegisterViewsComponents();

}  // namespace cinder
