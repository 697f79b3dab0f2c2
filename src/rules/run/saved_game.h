#pragma once

#include <memory>
#include <string_view>

// A saved game as it comes from outside: from the store, or from the account.
namespace cinder {

class PlayRecord;

// Throws a DataError when the text is no saved game, or one that the game could not run on.
std::shared_ptr<PlayRecord> ReadSavedGame(std::string_view json);

// Souls, upgrades, endings and answers alone, in a record that awaits InitPlayRecord. Null when even they are unsound.
std::shared_ptr<PlayRecord> ReadLastingProgress(std::string_view json);

}  // namespace cinder
