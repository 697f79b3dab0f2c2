#pragma once

#include "engine/base/enum.h"

namespace cinder {

// The device languages that the engine tells apart.
CINDER_ENUM(SystemLanguage, Japanese, English, Other);

}  // namespace cinder
