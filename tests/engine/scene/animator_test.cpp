/*
 * Runs animators built from YAML on a small puppet and checks what they write to it, which events
 * they fire and which state they end in. MakeAnimator builds the puppet, and a test then moves
 * time on, either by Frame with an exact length or by the driver's own steps. Fired events reach
 * the puppet's Witness, whose notes show their order and number. Tests that compare values use
 * Frame, because the expected numbers depend on exact times.
 */
#include "engine/scene/animator.h"

#include "scene_fixture.h"

namespace cinder {
namespace {

using testing::ElementsAre;

class Animators : public SceneFixture {
protected:
    // The fields go straight behind "Animator:", so they must begin with a line break and be
    // indented. The handle then points to the newest puppet, at x = 10.
    Animator& MakeAnimator(std::string_view fields) {
        puppet = &Make(
            fmt::format("name: P\nposition: [10, 0]\nWitness: {{}}\nchildren: [{{name: Arm}}]\nAnimator:{}", fields));
        return *puppet->GetComponent<Animator>();
    }
    void Frame(float seconds) { driver.GetEngine().Frame(seconds); }

    Handle<Object> puppet;
};

TEST_F(Animators, TracksDriveObjectsComponentsAndSwitches) {
    MakeAnimator(R"(
  states:
    Wave:
      easing: Linear
      tracks:
        +position.x: [[0, 2], [1, 6]]
        Arm.scale: [[0, 0], [1, [4, 8, 0], In]]
        Arm.active: [[0, true], [0.75, false]]
        Witness.tint: [[0, "#000"], [1, "#F00"]]
)");
    const Object& arm = *puppet->Find("Arm");
    // The plus sign adds the track to the position the object started with: 10 + 2, already
    // applied before the first frame.
    EXPECT_EQ(puppet->position.x, 12);

    Frame(0.5f);
    EXPECT_EQ(puppet->position.x, 14);
    // In is quadratic: half the time gives a quarter of the way, so (4, 8, 0) becomes (1, 2, 0).
    EXPECT_EQ(arm.scale, Vec3(1, 2, 0));
    EXPECT_EQ(WitnessOf("P").Tint, (Color{0.5f, 0, 0}));
    EXPECT_TRUE(arm.IsActive());

    Frame(0.25f);
    EXPECT_FALSE(arm.IsActive());
    // The tracks for Arm now have no target, and the one for position must still run on to its
    // last key, 10 + 6.
    puppet->Find("Arm")->Destroy();
    Frame(0.125f);
    Frame(9);
    EXPECT_EQ(puppet->position.x, 16);
}

TEST_F(Animators, EachEventFiresExactlyOnceHoweverLongTheFrames) {
    for (const float frameSeconds : {1.0f / 64, 0.25f, 1.25f, 3.75f}) {
        MakeAnimator(R"(
  states:
    First: {next: Again, events: [[1, Pong], [0, Ping]]}
    Again: {loop: true, length: 1, events: [[0.5, Ping]]}
)");
        // First ends with its last event at 1, so Again fires at 1.5, 2.5 and 3.5. The frame
        // lengths are exact in binary, so their sums hit 3.75 precisely; the longest one has to
        // deliver all five events in a single frame.
        for (float time = 0; time < 3.75f; time += frameSeconds) Frame(frameSeconds);
        EXPECT_THAT(Witness::TakeNotes(), ElementsAre("P ping", "P pong", "P ping", "P ping", "P ping"))
            << frameSeconds;
        puppet->Destroy();
    }
}

TEST_F(Animators, AHeldPoseFiresNoMoreAndAnEventMayDestroyItsAnimator) {
    Animator& animator = MakeAnimator(R"(
  states:
    Open: {events: [[1, Ping]]}
    Close: {events: [[0.5, Vanish], [1, Pong]]}
)");
    Frame(2);
    Frame(2);
    EXPECT_TRUE(animator.IsFinished());
    animator.Play("Close");
    // This frame passes both events of Close, but Vanish at 0.5 destroys the puppet, so Pong at 1
    // must not follow.
    Frame(2);
    Frame(2);

    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("P ping", "P vanished"));
}

TEST_F(Animators, ATriggerWaitsForATransitionAndABooleanHolds) {
    Animator& animator = MakeAnimator(R"(
  states: {Idle: {}, Guard: {events: [[0, Ping]]}, Hit: {length: 1, next: Idle}}
  transitions:
    - {when: IsGuarding, to: Guard}
    - {unless: IsGuarding, from: [Guard], to: Idle}
    - {trigger: Strike, from: [Idle], to: Hit}
)");
    animator.SetBool("IsGuarding", true);
    // Both conditions hold in Idle and the transition listed first wins. Strike may only leave
    // from Idle, so it stays pending during Guard.
    animator.SetTrigger("Strike");
    driver.Step(5);
    EXPECT_EQ(animator.StateName(), "Guard");
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("P ping"));

    animator.SetBool("IsGuarding", false);
    // One transition leads back to Idle and the waiting Strike then leads on to Hit.
    driver.Step(2);
    EXPECT_EQ(animator.StateName(), "Hit");

    puppet->SetActive(false);
    // Twice the length of Hit, yet the state stays, because a hidden animator's time stands still.
    driver.Wait(2);
    EXPECT_EQ(animator.StateName(), "Hit");
    puppet->SetActive(true);
    driver.Wait(1.5f);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(Animators, BlendsFromThePoseBeforeAndLetsGoOfWhatItNoLongerDrives) {
    Animator& animator = MakeAnimator(R"(
  states:
    Lean: {tracks: {position.x: [[0, 30]], position.y: [[0, 4]]}}
    Rise: {blend: 1, tracks: {position.y: [[0, 8]]}}
  transitions: [{trigger: Rise, to: Rise}]
)");
    animator.SetTrigger("Rise");
    Frame(0.5f);
    // Halfway through the blend, y lies between 4 and 8, and x, which Rise does not drive, between
    // 30 and its starting 10.
    EXPECT_EQ(puppet->position, Vec3(20, 6, 0));
    Frame(0.5f);
    EXPECT_EQ(puppet->position, Vec3(10, 8, 0));

    // Once the blend is over nobody drives x, so a value set from outside must survive even a
    // replay of Rise.
    puppet->position.x = 99;
    animator.Play("Rise");
    Frame(0.5f);
    EXPECT_EQ(puppet->position.x, 99);
}

}  // namespace
}  // namespace cinder
