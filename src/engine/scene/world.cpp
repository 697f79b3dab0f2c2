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
    RunIfSet(std::exchange(_onSwitch, {}));
    Instantiate(Prefab("scenes/" + _sceneName));
}

void World::Update() {
    StartComponents();
    CallStarted(&Component::Update);
    ResumeRoutines();
    StartComponents();
    Animator::AdvanceAll(Clock::Delta());
    CallStarted(&Component::LateUpdate);
}

// This loop and the next go by index because callbacks create components.
void World::StartComponents() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._isStarted || !component.GetObject().IsRunning()) continue;
        component._isStarted = true;
        component.Start();
    }
}

void World::CallStarted(void (Component::*callback)()) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._isStarted && component.GetObject().IsRunning()) (component.*callback)();
    }
}

bool World::RunningRoutine::IsOver() const {
    return !owner || owner->GetObject().IsFrozen() || owner->_routineEpoch != epoch || routine.IsDone();
}

void World::RunRoutine(Component& owner, Routine routine) {
    _routines.push_back({&owner, owner._routineEpoch, std::move(routine)});
    _routines.back().routine.ResumeIfDue();
}

void World::ResumeRoutines() {
    for (RunningRoutine& running : _routines) {
        if (!running.IsOver()) running.routine.ResumeIfDue();
    }
}

void World::Enlist(Component& component) {
    _components.push_back(&component);
}

void World::Bury(std::unique_ptr<Object> object) {
    _destroyed.push_back(std::move(object));
}

void World::EndFrame() {
    // Routines go first: what they hold may refer to their owners.
    _routines.remove_if([](const RunningRoutine& running) { return running.IsOver(); });
    if (_destroyed.empty()) return;
    std::erase_if(_components, [](const Component* component) { return !component->IsAlive(); });
    _destroyed.clear();
}

}  // namespace cinder
