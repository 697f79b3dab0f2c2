#pragma once

#include <list>

#include "engine/scene/component.h"

namespace cinder {

// Every object there is: the running scene and what outlives scenes. There is one at a time.
//
// The frame loop calls BeginFrame, sends pointer events, calls Update, lays out and draws, and calls EndFrame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // At the start of the next frame, destroys the running scene and makes the template "scenes/<name>" the new one.
    // `onSwitch` runs between the two.
    void LoadScene(std::string name, Action onSwitch = {});
    // Empty before the first load.
    const std::string& SceneName() const { return _sceneName; }

    // The parent of both roots below.
    Object& Root() { return _root; }
    Object& SceneRoot() { return *_sceneRoot; }
    Object& KeptRoot() { return *_keptRoot; }

    // Advances the clock and loads the scene that was asked for.
    void BeginFrame(float seconds);
    // Start callbacks, updates, routines, animators, late updates.
    void Update();
    // Frees what was destroyed.
    void EndFrame();

private:
    friend class Component;
    friend class Object;

    struct RunningRoutine {
        Handle<Component> owner;
        int epoch;
        Routine routine;

        bool IsOver() const;
    };

    void Enlist(Component& component);
    void Bury(std::unique_ptr<Object> object);
    void RunRoutine(Component& owner, Routine routine);

    void SwitchScene();
    void StartComponents();
    void CallStarted(void (Component::*callback)());
    void ResumeRoutines();

    Object _root;
    Object* _sceneRoot;
    Object* _keptRoot;
    std::string _sceneName;
    std::optional<std::string> _nextScene;
    Action _onSwitch;

    std::vector<Component*> _components;  // in order of creation
    std::vector<std::unique_ptr<Object>> _destroyed;
    std::list<RunningRoutine> _routines;
};

}  // namespace cinder
