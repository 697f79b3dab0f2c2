/*
 * Follows objects, components and routines from creation to destruction, including the awkward
 * moments: a handler that destroys its own window, a destruction that triggers another, a scene
 * change, or a routine whose owner goes away. Most of it is read from the Witness notes, which
 * tests compare in order. Destroyed things vanish from handles at once but stay usable until the
 * frame ends, and many tests depend on that gap. World positions, re-parenting and component
 * lookup by class are covered too.
 */
#include "engine/scene/world.h"

#include "engine/base/clock.h"
#include "scene_fixture.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lifetime : public SceneFixture {
protected:
    // The child's callback destroys its parent, and with it the child that makes the call.
    Object& MakeFamily() {
        return Make("{name: Parent, Witness: {}, children: [{name: Child, Witness: {callback: Parent.Vanish}}]}");
    }
};

TEST_F(Lifetime, AComponentIsCreatedAtOnceButStartsAndUpdatesOnlyWhileShown) {
    Witness::notesItsLife = true;
    Object& parent = Make("{name: A, Witness: {}, children: [{name: B, active: false, Witness: {}}]}");
    // Creation does not wait for a frame or for being shown, and a parent comes before its
    // children.
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("A create", "B create"));

    driver.Step();
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("A start", "A update"));

    parent.Find("B")->SetActive(true);
    driver.Step();
    // B starts before A's update, since pending starts are handed out ahead of the updates.
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("B start", "A update", "B update"));

    parent.SetActive(false);
    driver.Step();
    parent.Destroy();
    // A second call must do nothing, or the notes would hold each destruction twice.
    parent.Destroy();
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("A destroy", "B destroy"));
}

TEST_F(Lifetime, AHandlerMayDestroyItsOwnWindowAndRunToItsEnd) {
    const Handle<Object> parent = &MakeFamily();
    const Handle<Witness> child = &WitnessOf("Child");
    // A copy of the action, kept to be called when its target is long gone.
    const Action handler = child->Callback;
    child->WhenUpdated = [&] {
        child->Callback();
        EXPECT_FALSE(parent);
        EXPECT_FALSE(driver.IsShown("Child"));
        // The child is already destroyed here but not yet freed, so its handle can still be
        // followed.
        child->Ping();
    };

    driver.Step(2);
    // The target no longer exists: the call neither throws nor adds a note.
    handler();

    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("Parent vanished", "Child ping"));
    EXPECT_THROW(child->Ping(), std::logic_error);
}

TEST_F(Lifetime, DestructionMaySpreadUpwardsAndMakeNewObjects) {
    Object& parent = MakeFamily();
    Handle<Object> lateChild;
    WitnessOf("Child").WhenDestroyed = [&] {
        parent.Destroy();
        // The parent is being destroyed already, so the newcomer goes with it. It does not even
        // note its creation.
        lateChild = &Instantiate(Write("late", "Witness: {}"), &parent);
    };
    // Switched on after the family was made, to leave its creation out of the notes.
    Witness::notesItsLife = true;

    driver.Find("Child").Destroy();
    driver.Step();

    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("Child destroy", "Parent destroy"));
    EXPECT_FALSE(lateChild);
    EXPECT_THAT(World::Current().SceneRoot().Children(), IsEmpty());
}

TEST_F(Lifetime, ASceneLoadWaitsForTheNextFrameAndSparesKeptObjects) {
    Write("scenes/First", "{name: First, Witness: {}, children: [{name: Keeper}]}");
    Write("scenes/Second", "{name: Second, Witness: {}}");
    World::Current().LoadScene("First");
    driver.Step();
    // Keeper is a child of First, so it has to outlive its own parent.
    driver.Find("Keeper").KeepAcrossScenes();
    // Made while the old scene is torn down, it belongs to that scene and must not slip into the
    // new one.
    WitnessOf("First").WhenDestroyed = [] { Object::Create("Afterthought"); };
    Witness::notesItsLife = true;

    // Only a request: the name changes in the next step, which ends the old scene and also starts
    // and updates the new one.
    World::Current().LoadScene("Second");
    EXPECT_EQ(World::Current().SceneName(), "First");
    driver.Step();

    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("First destroy", "Second create", "Second start", "Second update"));
    EXPECT_EQ(World::Current().SceneName(), "Second");
    EXPECT_TRUE(driver.IsShown("Keeper"));
    EXPECT_FALSE(driver.IsShown("Afterthought"));
}

TEST_F(Lifetime, AnObjectsPlaceInTheWorldFollowsItsParents) {
    Object& hero = Make("{position: [1, 0, 2], rotation: [0, 90, 0], scale: 2, children: [{name: Nose}]}");
    Object& nose = *hero.Find("Nose");
    nose.position = {0, 0, 1};
    // The scale makes the offset 2 long and the turn points it along x: 1 + 2 = 3, while z stays
    // 2.
    EXPECT_NEAR(nose.WorldPosition().x, 3, 1e-5);
    EXPECT_NEAR(nose.WorldPosition().z, 2, 1e-5);

    // The reverse way: 2 back along z in the world is, after undoing turn and scale, 1 along the
    // hero's own x.
    nose.SetWorldPosition({1, 0, 0});
    EXPECT_NEAR(nose.position.x, 1, 1e-5);

    // What was worked out is not kept past a change at any level above, or a move to another parent.
    Object& cart = Make("{position: [0, 5, 0], children: [{name: Seat}]}");
    // The nose keeps its local (1, 0, 0) and takes on the height of its new parents.
    nose.SetParent(*cart.Find("Seat"));
    EXPECT_NEAR(nose.WorldPosition().y, 5, 1e-5);
    cart.Find("Seat")->position.y = 1;
    EXPECT_NEAR(nose.WorldPosition().y, 6, 1e-5);
    cart.rotation.z = 90;
    // Nose and seat together give (1, 1) inside the cart, and a quarter turn about z takes that to
    // (-1, 1).
    EXPECT_NEAR(nose.WorldPosition().x, -1, 1e-5);
    nose.SetParent(hero);
    EXPECT_NEAR(glm::distance(nose.WorldPosition(), Vec3(1, 0, 0)), 0, 1e-5);

    // This would close a circle, as the nose hangs below the hero, so the move is refused and both
    // stay where they were.
    hero.SetParent(nose);
    EXPECT_EQ(nose.Parent(), &hero);
    EXPECT_EQ(hero.Parent(), &World::Current().SceneRoot());
}

// A class tree for looking components up: a base that is not final, an interface beside it, and two leaves.
class Shape : public Component {};
// Not a Component itself, so it can only be reached through the full type of the object that
// carries it.
class Marked {
public:
    virtual ~Marked() = default;
};
class Round final : public Shape {};
class Square final : public Shape, public Marked {};
class Plain final : public Component {};

TEST_F(Lifetime, AComponentIsFoundByEveryClassItDerivesFromAndByNoOther) {
    Object& plainAndRound = Make("{name: A}");
    // Added ahead of Round, so that a lookup has to pass over a component that does not match.
    plainAndRound.AddComponent<Plain>();
    const Round& round = plainAndRound.AddComponent<Round>();
    Object& square = Make("{name: B}");
    const Square& squareOne = square.AddComponent<Square>();
    Object& plain = Make("{name: C}");
    plain.AddComponent<Plain>();

    // Asked twice, since a class's answer is kept after the first time.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(plainAndRound.GetComponent<Shape>(), &round);
        EXPECT_EQ(plainAndRound.GetComponent<Marked>(), nullptr);
        EXPECT_EQ(square.GetComponent<Shape>(), &squareOne);
        // The cast matters: the Marked part of a Square can lie at another address than the
        // Square.
        EXPECT_EQ(square.GetComponent<Marked>(), static_cast<const Marked*>(&squareOne));
        EXPECT_EQ(plain.GetComponent<Shape>(), nullptr);
        EXPECT_EQ(plain.GetComponent<Marked>(), nullptr);
    }
}

using Routines = Lifetime;

// Counts before it waits, so starting it counts once. The shared pointer lives in the coroutine,
// and its use count tells whether the coroutine is gone.
Routine Count(Witness* witness, std::shared_ptr<int> count) {
    for (;;) {
        witness->Note(std::to_string(++*count));
        co_await Seconds{0.1f};
    }
}

TEST_F(Routines, RunAtOnceKeepTimeWhileHiddenAndDieWithTheirOwnerMidWait) {
    Object& parent = MakeFamily();
    Witness& child = WitnessOf("Child");
    const auto count = std::make_shared<int>(0);

    child.StartRoutine(Count(&child, count));
    parent.SetActive(false);
    // Five steps fall short of the 0.1 seconds and the sixth completes them, although the object
    // is hidden.
    driver.Step(5);
    EXPECT_EQ(*count, 1);
    driver.Step();
    EXPECT_EQ(*count, 2);

    // Leaves the routine in the middle of its second wait when its owner is destroyed.
    driver.Step(5);
    parent.Destroy();
    driver.Wait(1);
    EXPECT_EQ(*count, 2);
    // Only the test's own pointer is left, so the waiting coroutine was really destroyed and not
    // just forgotten.
    EXPECT_EQ(count.use_count(), 1);
}

// Calls end between two waits. Ping shows that the routine ran on after it, and Pong would show
// that it was wrongly resumed.
Routine EndItself(Witness* witness, Action end) {
    co_await NextFrame{};
    end();
    witness->Ping();
    co_await NextFrame{};
    witness->Pong();
}

TEST_F(Routines, OneThatStopsItselfOrDestroysItsOwnerRunsOnToItsNextWait) {
    MakeFamily();
    Witness& child = WitnessOf("Child");

    child.StartRoutine(EndItself(&child, [&] { child.StopRoutines(); }));
    driver.Step(3);
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("Child ping"));

    // The same with the owner destroyed: the Witness is still usable until the frame ends, so Ping
    // works.
    child.StartRoutine(EndItself(&child, child.Callback));
    driver.Step(3);
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("Parent vanished", "Child ping"));
}

TEST_F(Routines, OneStartedDuringAFrameWaitsForTheNext) {
    MakeFamily();
    Witness& child = WitnessOf("Child");
    int64_t resumedFrame = 0;
    child.WhenUpdated = [&] {
        // The routine first waits for the next frame. Started within frame 1, it must not be
        // resumed later in that same frame.
        if (Clock::Frame() == 1) child.StartRoutine(EndItself(&child, [&] { resumedFrame = Clock::Frame(); }));
    };

    driver.Step(3);

    EXPECT_EQ(resumedFrame, 2);
}

}  // namespace
}  // namespace cinder
