#pragma once

#include <string>

#include "engine/base/action.h"

// The camp's dialogs, by text key.
namespace cinder {

// The error sound, with a message.
void Refuse(std::string_view key);
void RefuseForFullBag();
void Ask(std::string_view key, Action yesAction, Action noAction = {});
// A message whose placeholder is the name of the item that the hero lacks.
void SayItemIsMissing(std::string_view key, const std::string& itemID);

}  // namespace cinder
