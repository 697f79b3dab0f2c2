#pragma once

#include "engine/scene/component.h"

namespace cinder {

// What lies below this object is neither drawn nor touched outside its rectangle.
class Clip final : public Component {};

}  // namespace cinder
