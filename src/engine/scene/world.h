#pragma once

#include <array>
#include <list>

#include "engine/scene/component.h"
#include "engine/scene/roster.h"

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

    // What a frame calls, each a roster of the components whose objects run.
    enum RosterKind : uint8_t { TO_START, TO_UPDATE, TO_LATE_UPDATE, TO_ANIMATE, ROSTER_KINDS };

    void Enlist(Component& component);
    // Puts the component into the rosters that it belongs in now, and out of the others. Whatever changes its object's
    // running state, its start or what it has calls this.
    void Place(Component& component);
    void Keep(Component& component, RosterKind kind, bool belongs);
    void Bury(std::unique_ptr<Object> object);
    void RunRoutine(Component& owner, Routine routine);

    void SwitchScene();
    void StartComponents();
    void AdvanceAnimators();
    void ResumeRoutines();

    Object _root;
    Object* _sceneRoot;
    Object* _keptRoot;
    std::string _sceneName;
    std::optional<std::string> _nextScene;
    Action _onSwitch;

    uint64_t _enlisted = 0;
    std::array<Roster, ROSTER_KINDS> _rosters;
    std::vector<std::unique_ptr<Object>> _destroyed;
    std::list<RunningRoutine> _routines;
};

}  // namespace cinder
