#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace cinder {

void Component::StartRoutine(Routine routine) {
    if (IsAlive()) World::Current().RunRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
    ++_routineEpoch;
}

}  // namespace cinder
