#include "fuzz/fuzz.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace cinder::fuzz {

void Quiet() {
    Log::SetConsoleLevel(LogType::Exception);
}

void Require(bool holds, std::string_view rule) {
    if (holds) return;
    fmt::print(stderr, "Broken rule: {}\n", rule);
    std::abort();
}

}  // namespace cinder::fuzz
