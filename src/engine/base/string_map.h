/*
 * A transparent hash paired with the equally transparent std::equal_to<> spares lookups a
 * temporary std::string.
 */
#pragma once

#include <unordered_map>

#include "engine/base/strings.h"

namespace cinder {

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace cinder
