/*
 * Splits fuzzer input into a reader's index and its text, and turns a broken rule into a crash.
 */
#include "fuzz/fuzz.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace cinder::fuzz {

std::optional<Choice> Choose(const uint8_t* data, size_t size, size_t choices) {
    if (size == 0) return std::nullopt;
    // With 6 choices, a first byte of 200 picks 2; `choices` must not be 0, and `rest` borrows the
    // input's bytes.
    return Choice{data[0] % choices, Text(data + 1, size - 1)};
}

void Require(bool holds, std::string_view rule) {
    if (holds) return;
    fmt::print(stderr, "Broken rule: {}\n", rule);
    std::abort();
}

}  // namespace cinder::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cinder::Log::SetConsoleLevel(cinder::LogType::Exception);
    return 0;
}
