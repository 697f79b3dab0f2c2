/*
 * Drives the frame from rosters instead of walking the tree for each kind of callback. Place alone
 * decides which rosters a component is in, from whether its object runs, whether it has started
 * and which callbacks it has. Destroyed objects and finished routines are kept until EndFrame, so
 * a callback may destroy what is still in use further up the call stack.
 */
#include "engine/scene/world.h"

#include "engine/base/clock.h"
#include "engine/scene/animator.h"

namespace cinder {
namespace {

World* current = nullptr;

}  // namespace

World::World() : _sceneRoot(&Object::Create("Scene", &_root)), _keptRoot(&Object::Create("Kept", &_root)) {
    if (current) throw std::logic_error("there is already a world");
    current = this;
    Clock::Reset();
}

World::~World() {
    _sceneRoot->DestroyChildren();
    _keptRoot->DestroyChildren();
    EndFrame();
    // Cleared last, so that code run by the destruction above can still call Current.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

void World::LoadScene(std::string name, Action onSwitch) {
    _nextScene = std::move(name);
    _onSwitch = std::move(onSwitch);
}

void World::BeginFrame(float seconds) {
    Clock::Advance(seconds);
    if (_nextScene) SwitchScene();
}

void World::SwitchScene() {
    _sceneName = *std::exchange(_nextScene, std::nullopt);
    // What the dying scene creates belongs to it too.
    while (!_sceneRoot->Children().empty()) _sceneRoot->DestroyChildren();
    // Emptied before the action runs, so a LoadScene call inside it stands for the next frame.
    RunIfSet(std::exchange(_onSwitch, {}));
    Instantiate(Prefab("scenes/" + _sceneName));
}

void World::Update() {
    StartComponents();
    _rosters[TO_UPDATE].VisitAll([](Component& component) { component.Update(); });
    ResumeRoutines();
    // A second round, so that what updates and routines created is started before this frame's
    // late updates. Its first Update comes next frame.
    StartComponents();
    AdvanceAnimators();
    _rosters[TO_LATE_UPDATE].VisitAll([](Component& component) { component.LateUpdate(); });
}

void World::StartComponents() {
    _rosters[TO_START].VisitAll([this](Component& component) {
        // Set before Place, which reads it to move the component from TO_START to its other
        // rosters.
        component._isStarted = true;
        Place(component);
        component.Start();
    });
}

void World::AdvanceAnimators() {
    const float seconds = Clock::Delta();
    _rosters[TO_ANIMATE].VisitAll([seconds](Component& component) {
        auto& animator = static_cast<Animator&>(component);
        animator.Advance(seconds * animator.Speed);
    });
}

bool World::RunningRoutine::IsOver() const {
    // A hidden owner does not end a routine, but a changed epoch ends those started under the old
    // one.
    return !owner || owner->GetObject().IsFrozen() || owner->_routineEpoch != epoch || routine.IsDone();
}

void World::RunRoutine(Component& owner, Routine routine) {
    _routines.push_back({&owner, owner._routineEpoch, std::move(routine)});
    // Resuming may start further routines; a list keeps this one's address while they are added.
    _routines.back().routine.ResumeIfDue();
}

void World::ResumeRoutines() {
    for (RunningRoutine& running : _routines) {
        if (!running.IsOver()) running.routine.ResumeIfDue();
    }
}

void World::Enlist(Component& component) {
    // Counts from 1, so that an order of 0 tells Place that the component is not enlisted yet.
    component._order = ++_enlisted;
    component._isAnimator = typeid(component) == typeid(Animator);
    Place(component);
}

void World::Place(Component& component) {
    const bool isRunning = component._order > 0 && component.IsAlive() && component.GetObject().IsRunning();
    Keep(component, TO_START, isRunning && !component._isStarted);
    Keep(component, TO_UPDATE, isRunning && component._isStarted && component._hasUpdate);
    Keep(component, TO_LATE_UPDATE, isRunning && component._isStarted && component._hasLateUpdate);
    Keep(component, TO_ANIMATE, isRunning && component._isAnimator);
}

void World::Keep(Component& component, RosterKind kind, bool belongs) {
    const auto bit = static_cast<uint8_t>(1u << kind);
    // One bit a roster: a started animator with only a late update has 4 + 8 = 12. Unchanged
    // membership stops here, so repeated Place calls are cheap.
    if (belongs == ((component._rosters & bit) != 0)) return;
    component._rosters ^= bit;
    if (belongs) {
        _rosters[kind].Add(component, component._order);
    } else {
        _rosters[kind].Remove(component._order);
    }
}

void World::Bury(std::unique_ptr<Object> object) {
    _destroyed.push_back(std::move(object));
}

void World::EndFrame() {
    // Routines go first: what they hold may refer to their owners.
    _routines.remove_if([](const RunningRoutine& running) { return running.IsOver(); });
    _destroyed.clear();
}

}  // namespace cinder
