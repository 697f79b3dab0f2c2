/*
 * Drives presses, drags and the wheel through the test driver and checks which objects hear of
 * them. Ear components append their events to one shared string, and Heard hands it over and
 * empties it, so an expectation covers only what came since the previous one. The pointer keeps
 * its place between gestures, which is why no enter is expected where it was already over the
 * object.
 */
#include "canvas_test.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_gate.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"

namespace cinder {
namespace {

constexpr Vec2 MIDDLE{540, 960};

std::string heard;

class Ear final : public Component, public PointerHandler {
public:
    void OnPointerDown() override { Note("down"); }
    void OnPointerUp() override { Note("up"); }
    void OnPointerEnter() override { Note("enter"); }
    void OnPointerExit() override { Note("exit"); }
    void OnPointerClick() override {
        // Noted before OnClick runs, since OnClick may destroy this very object and nothing here
        // may touch it afterwards.
        Note("click");
        RunIfSet(OnClick);
    }

    Action OnClick;

private:
    void Note(std::string_view event) { heard += fmt::format("{}.{} ", GetObject().name, event); }
};

class Pointer : public CanvasTest {
protected:
    Pointer() {
        // Ear has to be registered before a scene names it in its YAML.
        RegisterComponents<Ear>();
        heard.clear();
    }

    static std::string Heard() { return std::exchange(heard, ""); }
    static std::string TargetAt(Vec2 point) {
        const Object* target = UiSystem::PointerTargetAt(point);
        return target ? target->name : "nothing";
    }
};

TEST_F(Pointer, TheTopmostTargetTakesIt) {
    Show("  - {name: High, size: 20, Button: {}}", 5);
    Show("  - {name: Earlier, size: 300, Button: {}}");
    Show(R"(
  - {name: Later, size: 200, Image: {color: clear, blocksPointer: true}}
  - {name: Window, size: 100, Clip: {}, children: [{name: Clipped, anchor: fill, margin: -400, Button: {}}]}
  - {name: Sunk, Canvas: {order: -1}, children: [{name: Deep, size: 400, Button: {}}]}
  - {name: Hidden, active: false, anchor: fill, Button: {}}
  - {name: Flat, scale: 0, anchor: fill, Button: {}}
  - {name: Picture, anchor: fill, Image: {}}
)");
    // Going right from the middle, each step leaves one more target behind: High ends at 10, the
    // clip of Window at 50, Later at 100, Earlier at 150 and Deep at 200. At 240 something would
    // answer if an inactive object, one scaled to nothing or a plain picture counted.
    const std::pair<float, const char*> cases[] = {{0, "High"},      {40, "Clipped"}, {90, "Later"},
                                                   {140, "Earlier"}, {190, "Deep"},   {240, "nothing"}};
    for (const auto& [x, name] : cases) EXPECT_EQ(TargetAt(MIDDLE + Vec2(x, 0)), name);
}

TEST_F(Pointer, AClickIsAPressAndAReleaseOnOneObject) {
    Show("  - {name: A, size: 100, Ear: {}}\n  - {name: B, size: 100, position: [0, 200], Ear: {}}");
    game.Tap("A");
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.click ");
    game.Drag(MIDDLE, MIDDLE + Vec2(0, 200));
    // The release goes to A, which was pressed, though the pointer is over B by then, and neither
    // gets a click.
    EXPECT_EQ(Heard(), "A.down A.exit B.enter A.up ");
}

TEST_F(Pointer, WhatIsDisabledOrGatedHearsNothingAndStillCovers) {
    Show(R"(
  - {name: Behind, anchor: fill, Ear: {}}
  - {name: Gate, PointerGate: {isOpen: false}, children: [{name: A, size: 100, Button: {}, Ear: {}}]}
)");
    // Behind fills the screen and would be heard if the closed gate or the disabled button let a
    // tap through. The check at the end covers both taps.
    game.TapAt(MIDDLE);
    Get<PointerGate>("Gate").IsOpen = true;
    Get<Button>("A").Interactable = false;
    game.TapAt(MIDDLE);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Pointer, AHeldObjectGetsItsReleaseWhateverBecameOfIt) {
    Show("  - {name: A, size: 100, Button: {}, Ear: {}}\n  - {name: Far, position: [0, 500]}");
    Object& held = game.Find("A");
    Button& button = Get<Button>("A");
    // Each round undoes the first two fates but not the move under Far, so that one has to stay
    // last.
    const std::function<void()> fates[] = {[&] { held.SetActive(false); }, [&] { button.Interactable = false; },
                                           [&] { held.SetParent(game.Find("Far")); }};
    for (const auto& fate : fates) {
        held.SetActive(true);
        button.Interactable = true;
        game.PointerDown(MIDDLE);
        EXPECT_TRUE(button.IsPressed());
        fate();
        game.PointerUp();
        EXPECT_EQ(Heard(), "A.enter A.down A.exit A.up ");
    }
}

TEST_F(Pointer, AHandlerMayDestroyItsOwnWindow) {
    Object& window = Show("  - {name: A, size: 100, Ear: {}}");
    Get<Ear>("A").OnClick = [&] { window.Destroy(); };
    // The second Ear hears each event after the first, until the click of the first destroys the
    // window: two ups, but one click. The second tap finds nothing there.
    game.Find("A").AddComponent<Ear>();
    game.TapAt(MIDDLE);
    game.TapAt(MIDDLE);
    EXPECT_EQ(Heard(), "A.enter A.enter A.down A.down A.up A.up A.click ");
}

TEST_F(Pointer, AListScrollsWithinItsRangeAndADragIsNoTap) {
    Show(R"(
  - name: List
    size: 600
    Clip: {}
    ScrollView: {content: Items}
    children:
      - name: Items
        anchor: top-edge
        ColumnLayout: {stretch: true, fitContent: true}
        children: [{name: Row, size: 2000, Ear: {}}]
)");
    ScrollView& list = Get<ScrollView>("List");
    // Ten units are too short to scroll, so this still ends in a click.
    game.Drag(MIDDLE, MIDDLE + Vec2(0, 10));
    EXPECT_EQ(Heard(), "Row.enter Row.down Row.up Row.click ");
    EXPECT_EQ(list.Offset(), 0);

    game.Drag(MIDDLE, MIDDLE + Vec2(0, 200));
    EXPECT_EQ(Heard(), "Row.down Row.up ");
    EXPECT_NEAR(list.Offset(), 200, 20);
    // After the release the list glides on by itself, from about 200 to beyond 300.
    game.Wait(3);
    const float rest = list.Offset();
    EXPECT_GT(rest, 300);

    game.Wheel(MIDDLE, 1);
    EXPECT_LT(list.Offset(), rest);
    game.Wheel(MIDDLE, -100);
    // The content is 2000 high in a window of 600, so the range ends at 1400, however far the
    // wheel turns.
    EXPECT_EQ(game.Find("Items").position.y, 1400);
    game.Find("Row").Destroy();
    game.Step();
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(Pointer, ASliderFollowsItBeyondItsEndsAndReportsOnlyChanges) {
    Show("  - {name: Volume, size: [400, 100], Slider: {fill: .}, Image: {}}");
    Slider& slider = Get<Slider>("Volume");
    std::vector<float> reported;
    slider.OnValueChanged = [&] { reported.push_back(slider.Value); };
    // The slider runs from x 340 to 740, so 440 means 0.25, and 1000 is cut to 1. The three frames
    // without movement must add no report.
    game.PointerDown(MIDDLE - Vec2(100, 0));
    game.Step(3);
    game.PointerMove({1000, 100});
    game.PointerUp();
    // The slider is no longer held, so this move does nothing. The value set by code below moves
    // the fill but is not reported either.
    game.PointerMove(MIDDLE);
    slider.Value = 0.5f;
    game.Step();
    EXPECT_THAT(reported, testing::ElementsAre(0.25f, 1));
    EXPECT_EQ(Get<Image>("Volume").FillAmount, 0.5f);
}

}  // namespace
}  // namespace cinder
