#pragma once

namespace cinder {

class Build {
public:
    // Whether this is the debug build. Tests set it, to see both kinds of behaviour from one executable.
    static bool IsDebug();
    static void SetDebug(bool isDebug);
};

}  // namespace cinder
