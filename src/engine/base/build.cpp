/*
 * Holds one process-wide flag, which NDEBUG sets at first and SetDebug can change later.
 */
#include "engine/base/build.h"

namespace cinder {
namespace {

#ifdef NDEBUG
bool isDebugBuild = false;
#else
bool isDebugBuild = true;
#endif

}  // namespace

bool Build::IsDebug() {
    return isDebugBuild;
}

void Build::SetDebug(bool isDebug) {
    isDebugBuild = isDebug;
}

}  // namespace cinder
