#pragma once

#include <functional>
#include <string>

namespace cinder {

// Makes the stored game the current one, or starts a new game where there is none, telling `report` of each step.
//
// A stored game that reads and passes its check is played, whatever data version the entry beside it names; one from
// a newer version is never written over. One that cannot be read is set aside and the player is told; when only its
// run is at fault, the new game keeps its lasting progress. A game set aside because it could not be read comes back
// once it reads again, as long as the career put in its place is still the one in play.
void LoadOrCreatePlayRecord(const std::function<void(const std::string&)>& report);

// Whether the data folder's saved game comes from a newer release, which this one must not write over.
bool IsSavedByNewerRelease();

}  // namespace cinder
