/*
 * Turns saved JSON into a PlayRecord, either whole or cut down to the lasting progress. A whole
 * game that fails its check raises an exception naming the faulty part, while the cut-down read
 * answers a DataError or unsound progress with null.
 */
#include "rules/run/saved_game.h"

#include <algorithm>

#include "engine/base/json.h"
#include "rules/run/play_record.h"

namespace cinder {

std::shared_ptr<PlayRecord> ReadSavedGame(std::string_view json) {
    auto playRecord = std::make_shared<PlayRecord>(FromJson<PlayRecord>(json));
    if (const std::optional<std::string> fault = playRecord->FindFault()) throw DataError(*fault);
    return playRecord;
}

std::shared_ptr<PlayRecord> ReadLastingProgress(std::string_view json) {
    constexpr std::string_view LASTING[] = {"PrivacyPolicy",  "Review",     "IsPrologue", "RecordFloor", "Soul",
                                            "PowerupRecords", "_unitIndex", "EndingList", "TutorialList"};
    try {
        Node saved = ParseJson(json);
        // The run's entries go before decoding, so a broken bag or floor cannot spoil the
        // progress. _unitIndex stays, so later unit numbers follow on from it.
        std::erase_if(saved.AsMap(), [&](const Node::Entry& entry) { return !std::ranges::count(LASTING, entry.key); });
        if (saved.AsMap().empty()) return nullptr;

        auto progress = std::make_shared<PlayRecord>();
        Reader reader(Reader::Source::Stored);
        Codec<PlayRecord>::Read(saved, *progress, reader);
        return progress->IsProgressSound() ? progress : nullptr;
    } catch (const DataError&) {
        return nullptr;
    }
}

}  // namespace cinder
