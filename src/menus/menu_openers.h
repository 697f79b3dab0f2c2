#pragma once

namespace cinder {

// The settings button of the scenes around a run. It is refused while a window is open, except during start-up.
void OpenSettings();

// Needs the saved game. One that is downloaded there replaces it, and is stored at once.
void OpenAccountScreen();

}  // namespace cinder
