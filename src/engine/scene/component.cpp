/*
 * Passes a component's routines to the world, and lets the default updates clear their flag and
 * have the world place the component again.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace cinder {

void Component::StartRoutine(Routine routine) {
    if (IsAlive()) World::Current().RunRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
    ++_routineEpoch;
}

void Component::Update() {
    _hasUpdate = false;
    World::Current().Place(*this);
}

void Component::LateUpdate() {
    _hasLateUpdate = false;
    World::Current().Place(*this);
}

}  // namespace cinder
