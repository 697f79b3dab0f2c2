/*
 * Feeds raw events to the input system and writes down what a game would see in each frame. Events
 * are queued by Send, and BeginFrame takes as many as one frame can show, so a burst may be spread
 * over several frames. The helpers turn a frame into a short text, and a test compares the list of
 * texts. The fixture keeps one InputSystem, so keys that are still down carry over from one call
 * of Frames to the next.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/input/input_system.h"

namespace cinder {
namespace {

using namespace input_event;
using enum Pointer::Phase;
using testing::ElementsAre;

class InputFrames : public testing::Test {
protected:
    // Sends the events all at once, and gives what `look` sees in each frame until they are used up.
    template <class Look>
    auto Frames(std::initializer_list<Any> events, Look look) {
        for (const Any& event : events) input.Send(event);
        std::vector<decltype(look())> seen;
        // At least one frame runs, even when there are no events, so a state that merely lasts can
        // be looked at too.
        do {
            input.BeginFrame();
            seen.push_back(look());
        } while (input.HasPendingEvents());
        return seen;
    }

    // In the texts v is the frame of the press, - is held and ^ is the frame of the release. A
    // press reads "v-", since the button is held from its first frame.
    static std::string Phases(bool isDown, bool isHeld, bool isUp) {
        return fmt::format("{}{}{}", isDown ? "v" : "", isHeld ? "-" : "", isUp ? "^" : "");
    }
    static std::string ThePointer() {
        return Phases(Input::IsPointerDown(), Input::IsPointerHeld(), Input::IsPointerUp()) +
               fmt::format("{}", Input::PointerPosition().x);
    }
    static std::string Submit() {
        return Phases(Input::GetButtonDown("Submit"), Input::GetButton("Submit"), Input::GetButtonUp("Submit"));
    }
    static float Horizontal() { return Input::GetAxisRaw("Horizontal"); }

    InputSystem input;
};

TEST_F(InputFrames, PressesAndReleasesWithinAFrameAreSpreadOutAndKeepTheirPlaces) {
    // The move to 3 waits behind the press, so the press is seen at 2, where it happened. The
    // release then shows 4, because moves before it are taken in the same frame.
    EXPECT_THAT(Frames({Pointer{Move, {1, 0}}, Pointer{Down, {2, 0}}, Pointer{Move, {3, 0}}, Pointer{Up, {4, 0}},
                        Pointer{Down, {5, 0}}, Pointer{Up, {5, 0}}, Pointer{Move, {6, 0}}},
                       ThePointer),
                ElementsAre("v-2", "^4", "v-5", "^5", "6"));
    EXPECT_THAT(
        Frames({KeyChange{Key::Enter, true}, KeyChange{Key::Enter, false}, KeyChange{Key::Enter, true}}, Submit),
        ElementsAre("v-", "^", "v-"));
}

TEST_F(InputFrames, AButtonIsHeldWhileAnyOfItsKeysIs) {
    EXPECT_THAT(Frames({KeyChange{Key::Space, true}}, Submit), ElementsAre("v-"));
    // A second key for a button that is already held is no new press, and letting go of the first
    // is no release. Only the last key up gives "^".
    EXPECT_THAT(Frames({KeyChange{Key::Space, true}, KeyChange{Key::PadA, true}}, Submit), ElementsAre("-"));
    EXPECT_THAT(Frames({KeyChange{Key::Space, false}}, Submit), ElementsAre("-"));
    EXPECT_THAT(Frames({KeyChange{Key::PadA, false}}, Submit), ElementsAre("^"));
    // A name that isn't set up is an error and not a button that is never pressed.
    EXPECT_THROW(Input::GetButton("Fire"), DataError);
}

TEST_F(InputFrames, OppositeKeysCancelOut) {
    EXPECT_THAT(Frames({KeyChange{Key::A, true}}, Horizontal), ElementsAre(-1));
    // A gives -1 and PadRight gives 1. Both count while they are down, so releasing A leaves 1 and
    // not 0.
    EXPECT_THAT(Frames({KeyChange{Key::PadRight, true}}, Horizontal), ElementsAre(0));
    EXPECT_THAT(Frames({KeyChange{Key::A, false}}, Horizontal), ElementsAre(1));
}

TEST_F(InputFrames, LosingFocusReleasesEverything) {
    EXPECT_THAT(Frames({KeyChange{Key::Enter, true}, Pointer{Down, {7, 0}}, FocusLost{}},
                       [] { return Submit() + ThePointer(); }),
                ElementsAre("v-v-7", "^^7"));
}

TEST_F(InputFrames, ASecondFingerIsIgnoredWithoutMultiTouchAndTakesOverWithIt) {
    const std::initializer_list<Any> touches = {Pointer{Down, {1, 0}, 1}, Pointer{Down, {2, 0}, 2},
                                                Pointer{Up, {2, 0}, 2}, Pointer{Up, {1, 0}, 1}};
    // The second finger's events leave no trace, not even in the position.
    EXPECT_THAT(Frames(touches, ThePointer), ElementsAre("v-1", "^1"));
    Input::SetMultiTouch(true);
    // The second press first ends the one of finger 1, at 1, and then starts its own at 2. When
    // finger 1 lifts last, it has nothing left to release and only moves the position.
    EXPECT_THAT(Frames(touches, ThePointer), ElementsAre("v-1", "^1", "v-2", "^2", "1"));
}

TEST_F(InputFrames, TypingKeepsItsOrderAndSteersNothing) {
    const auto typing = [] {
        std::string seen = Input::TypedText() + Input::Composition();
        for (const EditKey key : Input::EditKeys()) seen += NameOf(key);
        return seen;
    };
    Frames({KeyChange{Key::D, true}}, Horizontal);
    Input::StartTextInput();
    EXPECT_THAT(Frames({KeyChange{Key::A, true}, KeyChange{Key::D, true}}, Horizontal), ElementsAre(0));
    // Text gathers within a frame, but an editing key gets a frame to itself. Were all four taken
    // at once, nobody could tell whether the key came before or after the c.
    EXPECT_THAT(Frames({Text{"a"}, Text{"b"}, KeyChange{Key::Backspace, true}, Text{"c"}}, typing),
                ElementsAre("ab", "Backspace", "c"));
    // While a composition is open its keys belong to the input method, so Left isn't passed on.
    // The finished text then replaces the composition.
    EXPECT_THAT(Frames({Composition{"ひ"}, KeyChange{Key::Left, true}}, typing), ElementsAre("ひ"));
    EXPECT_THAT(Frames({Text{"火"}, KeyChange{Key::Enter, true}}, typing), ElementsAre("火", "Enter"));

    // The Enter that left the field is still down, and repeats.
    Input::StopTextInput();
    EXPECT_THAT(Frames({KeyChange{Key::Enter, true}}, Submit), ElementsAre(""));
    // Only a real release makes the key count again. The button wasn't held for the game, so the
    // release needs no frame of its own.
    EXPECT_THAT(Frames({KeyChange{Key::Enter, false}, KeyChange{Key::Enter, true}}, Submit), ElementsAre("v-"));
}

}  // namespace
}  // namespace cinder
