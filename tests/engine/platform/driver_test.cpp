/*
 * Builds a small screen in which nearly every button has some reason not to be tappable, and
 * checks that the driver names that reason. The template is written to a temporary content folder,
 * instantiated and given one frame before any question is put. Refusals come as a DriverError,
 * whose message is compared in part.
 */
#include "support/engine/driver.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Whole-game tests are worth only as much as the driver's refusal to do what a player could not.
TEST(Driver, ReachesOnlyWhatAPlayerCould) {
    const TempContent content;
    // Positions count from the middle of a canvas 1080 wide, so Astray at 900 lies beyond the edge
    // at 540. Later siblings are on top: Lid, 300 wide, hides both Ok and Buried, which are 200.
    content.Write("templates/desk.yaml", R"(
Canvas: {}
children:
  - {name: Ok, position: [0, 500], size: 200, Button: {}}
  - {name: Buried, position: [0, 500], size: 200, Button: {}}
  - {name: Lid, position: [0, 500], size: 300, Image: {blocksPointer: true}}
  - {name: Hidden, active: false, size: 200, Button: {}, Text: {text: Secret}}
  - {name: Astray, position: [900, 0], size: 200, Button: {}}
  - {name: Off, position: [0, -500], size: 200, Button: {interactable: false}}
  - name: Dialog
    children:
      - {name: Ok, size: 200, Button: {}, children: [{name: Label, size: 200, Text: {text: <color=ember>Yes</color>}}]}
)");
    Driver driver;
    Instantiate(Prefab("desk"));
    driver.Step();
    const auto fails = [](const char* message) { return ThrowsMessage<DriverError>(HasSubstr(message)); };

    EXPECT_THAT([&] { driver.Tap("Buried"); }, fails("is covered by 'Scene/desk/Lid'"));
    EXPECT_THAT([&] { driver.Tap("Hidden"); }, fails("'Hidden' is not shown"));
    EXPECT_THAT([&] { driver.Tap("Astray"); }, fails("is off the screen"));
    EXPECT_THAT([&] { driver.WaitUntilTappable("Off", 1); }, fails("in vain for 'Off'"));
    // Secret belongs to an inactive object and is left out. The colour tags aren't part of what is
    // read.
    EXPECT_THAT(driver.ShownTexts(), ElementsAre("Yes"));
    // A path may skip levels, as Ok is skipped here. The label lies on a button, so a tap on it
    // reaches that button.
    EXPECT_TRUE(driver.CanTap("Dialog/Label"));

    // Two objects are called Ok. The one under the lid can't be reached, so the name must lead to
    // the one in the dialog. The pointer isn't lifted, which keeps the button pressed for the
    // check.
    driver.PointerDown(driver.PointOn("Ok"));
    EXPECT_TRUE(driver.Find("Dialog/Ok").GetComponent<Button>()->IsPressed());
}

}  // namespace
}  // namespace cinder
