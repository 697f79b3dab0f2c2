#pragma once

#include <functional>
#include <string>

namespace cinder {

// Makes the stored game the current one, or starts a new game where there is none, telling `report` of each step.
//
// A stored game that cannot be decrypted, read or passed by its check is moved aside and the player is told. When
// only its run is at fault, the new game keeps its lasting progress. A game that was moved aside and reads again, with
// more lasting progress than the stored one, comes back in its place.
void LoadOrCreatePlayRecord(const std::function<void(const std::string&)>& report);

}  // namespace cinder
