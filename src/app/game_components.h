#pragma once

namespace cinder {

// Makes the components of every layer known to the templates.
void RegisterGameComponents();

}  // namespace cinder
