// JSON as the saved game and the account server bring it, and the saved game's reading and checking.
#include "engine/base/json.h"
#include "fuzz/fuzz.h"
#include "rules/run/play_record.h"
#include "rules/run/saved_game.h"

namespace cinder {
namespace {

// A document that was read is written so that it reads back as itself.
void CheckDocument(std::string_view text) {
    Node document;
    try {
        document = ParseJson(text);
    } catch (const DataError&) {
        return;
    }
    const std::string written = WriteJson(document);
    Node again;
    try {
        again = ParseJson(written);
    } catch (const DataError&) {
        fuzz::Require(false, "what the writer writes can be read");
    }
    fuzz::Require(WriteJson(again) == written, "a written document reads back as itself");
}

// A saved game that passes its check is written so that it passes again, unchanged, and keeps its lasting progress.
void CheckSavedGame(std::string_view text) {
    std::shared_ptr<PlayRecord> game;
    try {
        game = ReadSavedGame(text);
    } catch (const DataError&) {
        ReadLastingProgress(text);
        return;
    }
    fuzz::Require(game != nullptr, "a saved game that is not refused is there");
    const std::string written = ToJson(*game);
    std::shared_ptr<PlayRecord> again;
    try {
        again = ReadSavedGame(written);
    } catch (const DataError&) {
        fuzz::Require(false, "a saved game that passed its check passes it again once written");
    }
    fuzz::Require(ToJson(*again) == written, "a saved game reads back as itself");
    // The written form names every field, so its lasting progress is all there.
    const std::shared_ptr<PlayRecord> lasting = ReadLastingProgress(written);
    fuzz::Require(lasting && ProgressOf(*lasting) == ProgressOf(*game), "a sound game's lasting progress is sound");
}

}  // namespace
}  // namespace cinder

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cinder::fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = cinder::fuzz::Text(data, size);
    cinder::CheckDocument(text);
    cinder::CheckSavedGame(text);
    return 0;
}
