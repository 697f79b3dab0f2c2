/*
 * Pins down the order in which components get Start, Update and LateUpdate within a frame, and how
 * creating, showing, hiding, moving, destroying or freezing objects in between changes it.
 * Recorders on named objects write to one shared log, and hooks hung on them let a test act in the
 * middle of a frame. Frame steps the driver once and hands over what was logged since the last
 * call, so a test often calls it once beforehand to get the starts out of the way.
 */
#include "engine/base/clock.h"
#include "engine/scene/animator.h"
#include "engine/scene/world.h"
#include "scene_fixture.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each frame callback it gets into one log, and runs what a test hangs on it.
class Recorder final : public Component {
public:
    // Shared by the recorders of all objects, which is what makes their order comparable. It
    // outlives a test, so the fixture clears it.
    static inline std::vector<std::string> log;

    std::function<void()> whenStarted;
    std::function<void()> whenUpdated;
    std::function<void()> whenLateUpdated;

private:
    void Start() override { Note("start", whenStarted); }
    void Update() override { Note("update", whenUpdated); }
    void LateUpdate() override { Note("late", whenLateUpdated); }

    void Note(std::string_view what, const std::function<void()>& then) {
        // Logged before the hook runs, so whatever the hook sets off comes later in the log.
        log.push_back(fmt::format("{} {}", GetObject().name, what));
        // Calling an empty std::function would throw.
        if (then) then();
    }
};

// Has neither Update nor LateUpdate of its own.
class Idle final : public Component {
private:
    void Start() override { Recorder::log.push_back(GetObject().name + " start"); }
};

class FrameOrder : public SceneFixture {
protected:
    FrameOrder() { Recorder::log.clear(); }

    static Recorder& Add(std::string name, Object* parent = nullptr) {
        return Object::Create(std::move(name), parent).AddComponent<Recorder>();
    }
    // The callbacks of one frame.
    std::vector<std::string> Frame() {
        driver.Step();
        // Leaves the log empty for the next frame.
        return std::exchange(Recorder::log, {});
    }
};

TEST_F(FrameOrder, ComponentsMadeInCallbacksStartWhereTheyAlwaysHave) {
    Recorder& first = Add("A");
    // Made while starts are still being handed out, it joins them at their end, behind B, and
    // takes part in the whole frame.
    first.whenStarted = [] { Add("MadeInStart"); };
    Recorder& second = Add("B");
    second.whenUpdated = [&] {
        // Made during the updates, it is started after them and before the late updates, so its
        // first Update comes a frame later. The check on the frame number keeps B from making
        // another each frame.
        if (Clock::Frame() == 1) Add("MadeInUpdate");
    };
    second.whenLateUpdated = [&] {
        // Too late for anything in this frame: its start opens the next one.
        if (Clock::Frame() == 1) Add("MadeInLateUpdate");
    };

    EXPECT_THAT(Frame(),
                ElementsAre("A start", "B start", "MadeInStart start", "A update", "B update", "MadeInStart update",
                            "MadeInUpdate start", "A late", "B late", "MadeInStart late", "MadeInUpdate late"));
    EXPECT_THAT(Frame(), ElementsAre("MadeInLateUpdate start", "A update", "B update", "MadeInStart update",
                                     "MadeInUpdate update", "MadeInLateUpdate update", "A late", "B late",
                                     "MadeInStart late", "MadeInUpdate late", "MadeInLateUpdate late"));
}

TEST_F(FrameOrder, ShowingOrHidingInACallbackCountsForWhatTheFrameHasNotReachedYet) {
    Recorder& before = Add("Before");
    Recorder& actor = Add("Actor");
    Recorder& shown = Add("Shown");
    Recorder& hidden = Add("Hidden");
    Recorder& unstarted = Add("Unstarted");
    // Hidden before the first frame, so its Start is still due when Actor shows it.
    unstarted.GetObject().SetActive(false);
    Frame();
    before.GetObject().SetActive(false);
    shown.GetObject().SetActive(false);
    actor.whenUpdated = [&] {
        // Before has had its turn and gets only the late update. Shown is still to come and gets
        // both. Unstarted has to start first, which happens after the updates, so it too gets only
        // the late one.
        for (Recorder* recorder : {&before, &shown, &unstarted}) recorder->GetObject().SetActive(true);
        hidden.GetObject().SetActive(false);
    };

    EXPECT_THAT(Frame(), ElementsAre("Actor update", "Shown update", "Unstarted start", "Before late", "Actor late",
                                     "Shown late", "Unstarted late"));
}

TEST_F(FrameOrder, StartsGoByCreationNotByWhenTheObjectWasShown) {
    Object& window = Object::Create("Window");
    window.SetActive(false);
    Add("InWindow", &window);
    // Starts in the first frame, whose log is dropped, and must not turn up in later ones.
    Object::Create("Idle").AddComponent<Idle>();
    Add("Outside");
    Frame();
    Add("Late");

    // Shown only after Late was made, InWindow still starts before it, since it was created
    // earlier.
    window.SetActive(true);

    EXPECT_THAT(Frame(), ElementsAre("InWindow start", "Late start", "InWindow update", "Outside update", "Late update",
                                     "InWindow late", "Outside late", "Late late"));
}

TEST_F(FrameOrder, MovingUnderAHiddenParentHidesAndMovingOutShows) {
    Object& hiddenParent = Object::Create("HiddenParent");
    hiddenParent.SetActive(false);
    Object& shownParent = Object::Create("ShownParent");
    Recorder& child = Add("Child", &shownParent);
    Frame();

    child.GetObject().SetParent(hiddenParent);
    EXPECT_FALSE(child.GetObject().IsShown());
    EXPECT_THAT(Frame(), IsEmpty());

    shownParent.SetActive(false);
    // The child is back under its old parent, which is hidden now. Showing the other parent and
    // moving it there as well must not bring any callbacks.
    child.GetObject().SetParent(shownParent);
    hiddenParent.SetActive(true);
    hiddenParent.SetParent(shownParent);
    EXPECT_THAT(Frame(), IsEmpty());

    shownParent.SetActive(true);
    EXPECT_TRUE(child.GetObject().IsShown());
    // There is no second start: a component that was hidden and is shown again just goes on.
    EXPECT_THAT(Frame(), ElementsAre("Child update", "Child late"));
}

TEST_F(FrameOrder, WhatAnUpdateDestroysGetsNoMoreCallbacksAndIsFreedAtTheEndOfTheFrame) {
    Recorder& actor = Add("Actor");
    Recorder& victim = Add("Victim");
    Add("After");
    Frame();
    const Handle<Recorder> victimHandle = &victim;
    actor.whenUpdated = [&] {
        if (!victimHandle) return;
        victim.GetObject().Destroy();
        // The handle turns false at once, but what it points to stays usable until the frame ends,
        // so code in the middle of a callback can finish.
        EXPECT_FALSE(victimHandle);
        EXPECT_NO_THROW(*victimHandle);
        Add("Successor");
    };

    EXPECT_THAT(Frame(), ElementsAre("Actor update", "After update", "Successor start", "Actor late", "After late",
                                     "Successor late"));
    // After the frame the component is gone, and following the handle throws instead of reaching
    // freed memory.
    EXPECT_THROW(*victimHandle, std::logic_error);
}

TEST_F(FrameOrder, AHiddenObjectGetsNoFrameCallbacksButItsRoutinesGoOn) {
    Recorder& recorder = Add("Sleeper");
    Frame();
    // The recorder is passed as a parameter because a coroutine keeps copies of its parameters,
    // whereas captures would die with the temporary lambda.
    recorder.StartRoutine([](Recorder* self) -> Routine {
        for (;;) {
            co_await NextFrame{};
            Recorder::log.push_back(self->GetObject().name + " routine");
        }
    }(&recorder));
    recorder.GetObject().SetActive(false);

    EXPECT_THAT(Frame(), ElementsAre("Sleeper routine"));
    // Freezing goes further than hiding: the routine stops too, and showing the object again does
    // not wake it.
    recorder.GetObject().Freeze();
    recorder.GetObject().SetActive(true);
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(FrameOrder, AnAnimatorRunsOnlyWhileItsObjectIsShownAndNotFrozen) {
    Object& arm =
        Make("{name: Arm, Animator: {states: {Swing: {loop: true, tracks: {position.x: [[0, 0], [1, 1]]}}}}}");
    // The driven steps stay well within the one-second loop, so a larger x means that the swing
    // went on.
    driver.Step(6);
    const float swung = arm.position.x;
    EXPECT_GT(swung, 0);

    arm.SetActive(false);
    driver.Step(6);
    EXPECT_EQ(arm.position.x, swung);

    arm.SetActive(true);
    driver.Step(6);
    EXPECT_GT(arm.position.x, swung);

    arm.Freeze();
    const float frozen = arm.position.x;
    driver.Step(6);
    EXPECT_EQ(arm.position.x, frozen);
}

}  // namespace
}  // namespace cinder
