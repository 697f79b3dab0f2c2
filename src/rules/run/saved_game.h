#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string_view>

// A saved game as it comes from outside: from the store, or from the account.
namespace cinder {

class PlayRecord;

// Throws a DataError when the text is no saved game, or one that the game could not run on.
std::shared_ptr<PlayRecord> ReadSavedGame(std::string_view json);

// Souls, upgrades, endings and answers alone, in a record that awaits InitPlayRecord. Null when even they are unsound.
std::shared_ptr<PlayRecord> ReadLastingProgress(std::string_view json);

// What a career has to show, for choosing between two copies of it. The souls come first: those banked, and those
// spent on upgrades at the prices that the tuning table asks now. The deepest floor decides between equals.
struct LastingProgress {
    int64_t souls = 0;
    int deepestFloor = 0;

    auto operator<=>(const LastingProgress&) const = default;
};
// Reads the tuning table.
LastingProgress ProgressOf(const PlayRecord& playRecord);

}  // namespace cinder
