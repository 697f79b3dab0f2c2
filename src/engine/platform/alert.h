#pragma once

#include <string>

#include "engine/base/language.h"

// What the game can still tell the player when it has no Engine, such as when it cannot make one.
namespace cinder {

// The language that the player's system is set to.
SystemLanguage UsersLanguage();

// A message box on the desktop, which waits until the player closes it. Where there is no display it shows nothing,
// and returns at once.
void ShowAlert(const std::string& title, const std::string& text);

// Brings the windows of that process in front of the player's others, through the window manager where there is one.
// False when it has none shown on this display.
bool BringForwardWindowsOf(int processId);

}  // namespace cinder
