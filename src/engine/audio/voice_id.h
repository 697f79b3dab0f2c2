#pragma once

#include <cstdint>

namespace cinder {

// Names one playing of one clip. No number is used twice, and 0 names none.
using VoiceId = int64_t;

}  // namespace cinder
