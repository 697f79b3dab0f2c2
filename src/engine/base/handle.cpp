/*
 * Target and handles share one heap-allocated state, so a handle can still read Freed there after
 * the target's own memory is gone.
 */
#include "engine/base/handle.h"

#include <stdexcept>

namespace cinder {

Tracked::Tracked() : _state(std::make_shared<State>(State::Alive)) {}

Tracked::~Tracked() {
    *_state = State::Freed;
}

HandleBase::HandleBase(const Tracked* target) : _state(target ? target->_state : nullptr) {}

void HandleBase::RequireInMemory() const {
    if (!_state || *_state == Tracked::State::Freed) throw std::logic_error("an empty handle was followed");
}

}  // namespace cinder
