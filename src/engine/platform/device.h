#pragma once

#include <string>

#include "engine/base/language.h"

namespace cinder {

// The machine that the game runs on. All of it needs an Engine.
class Device {
public:
    static SystemLanguage Language();
    // 32 hexadecimal digits, the same on every start. It is a hash made for this application, and does not give the
    // machine's own id away.
    static std::string UniqueId();
    static std::string OperatingSystem();
    static std::string Model();
};

}  // namespace cinder
