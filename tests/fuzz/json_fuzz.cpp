// JSON as the saved game and the account server bring it, and the saved game's reading and checking.
#include <algorithm>
#include <cmath>

#include "engine/base/json.h"
#include "fuzz/fuzz.h"
#include "rules/run/play_record.h"
#include "rules/run/saved_game.h"

namespace cinder {
namespace {

// Numbers compare as a field would read them: a whole number reads as one whatever its form ("2.0" or "2"), and a
// float field rounds it to a float. A number that JSON cannot hold, an infinity, is written as 0.
std::optional<float> FloatOf(const Node& node) {
    if (const auto* whole = std::get_if<int64_t>(&node.Get())) return static_cast<float>(*whole);
    if (const auto* number = std::get_if<float>(&node.Get())) return std::isfinite(*number) ? *number : 0.0f;
    return std::nullopt;
}

bool HaveSameValue(const Node& a, const Node& b) {
    const auto* wholeA = std::get_if<int64_t>(&a.Get());
    const auto* wholeB = std::get_if<int64_t>(&b.Get());
    if (wholeA && wholeB) return *wholeA == *wholeB;
    if (const std::optional<float> number = FloatOf(a)) return number == FloatOf(b);
    if (a.Get().index() != b.Get().index()) return false;
    if (a.IsList()) return std::ranges::equal(a.AsList(), b.AsList(), HaveSameValue);
    if (a.IsMap()) {
        return std::ranges::equal(a.AsMap(), b.AsMap(), [](const Node::Entry& x, const Node::Entry& y) {
            return x.key == y.key && HaveSameValue(x.value, y.value);
        });
    }
    if (a.IsText()) return a.AsText() == b.AsText();
    return a.IsNull() || a.AsBool() == b.AsBool();
}

// A document that was read is written so that it reads back with the same values.
void CheckDocument(std::string_view text) {
    Node document;
    try {
        document = ParseJson(text);
    } catch (const DataError&) {
        return;
    }
    Node again;
    try {
        again = ParseJson(WriteJson(document));
    } catch (const DataError&) {
        fuzz::Require(false, "what the writer writes can be read");
    }
    fuzz::Require(HaveSameValue(document, again), "a written document reads back with the same values");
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = cinder::fuzz::Text(data, size);
    cinder::CheckDocument(text);
    cinder::CheckSavedGame(text);
    return 0;
}
