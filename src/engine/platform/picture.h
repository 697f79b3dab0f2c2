#pragma once

#include <string>

namespace cinder {

// Writes what has been drawn in the window, and not yet presented, to a PNG file. Throws when that fails.
void SaveWindowPicture(const std::string& path);

}  // namespace cinder
