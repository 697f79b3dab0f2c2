/*
 * Gives scene tests a driver, a temporary content folder to write templates to, and a component
 * that notes what is done to it. Make writes YAML under a new name and instantiates it, and the
 * test then reads fields or takes the notes. The notes and the switch for life events are static
 * and outlive a test, so the fixture's constructor resets both.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/color.h"
#include "engine/scene/registry.h"
#include "support/engine/driver.h"

namespace cinder {

// Notes what happens to it, and has a field of each kind that templates fill.
class Witness final : public Component {
public:
    // Templates write these with a small first letter and no underscore, as in friend or level.
    CINDER_FIELDS(Friend, Other, Callback, Spawn, Tint, _level);
    CINDER_HANDLERS(Ping, Pong, Vanish);

    void Ping() { Note("ping"); }
    void Pong() { Note("pong"); }
    void Vanish() {
        // Destroys first and notes afterwards, which proves that a handler can run on after its
        // own object was destroyed.
        GetObject().Destroy();
        Note("vanished");
    }
    void Note(std::string_view what) const { notes.push_back(fmt::format("{} {}", GetObject().name, what)); }

    // Those since the last call.
    static std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    Handle<Object> Friend;
    Handle<Witness> Other;
    Action Callback;
    Prefab Spawn;
    Color Tint;
    float _level = 0;

    Action WhenUpdated;
    Action WhenDestroyed;
    // Off unless a test asks for it, so that notes normally hold handler calls alone.
    static inline bool notesItsLife = false;

private:
    void OnCreate() override { NoteLife("create"); }
    void Start() override { NoteLife("start"); }
    void Update() override {
        NoteLife("update");
        RunIfSet(WhenUpdated);
    }
    void OnDestroy() override {
        NoteLife("destroy");
        RunIfSet(WhenDestroyed);
    }
    void NoteLife(std::string_view what) const {
        if (notesItsLife) Note(what);
    }

    static inline std::vector<std::string> notes;
};

class SceneFixture : public testing::Test {
protected:
    SceneFixture() {
        // Has to come before a template that names Witness is read.
        RegisterComponents<Witness>();
        Witness::TakeNotes();
        Witness::notesItsLife = false;
    }

    Prefab Write(const std::string& name, std::string_view yaml) {
        content.Write("templates/" + name + ".yaml", yaml);
        return Prefab(name);
    }
    Object& Make(std::string_view yaml) { return Instantiate(Write("made" + std::to_string(++_made), yaml)); }
    Witness& WitnessOf(std::string_view path) { return *driver.Find(path).GetComponent<Witness>(); }

    // Declared before the driver, so the folder is there first and goes last.
    TempContent content;
    Driver driver;

private:
    int _made = 0;
};

}  // namespace cinder
