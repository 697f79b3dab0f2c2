/*
 * Checks where layouts put things, in screen units with the origin at the bottom left. Most
 * rectangles are asked for straight after Show or a change, with no frame in between, so they have
 * to be right on demand. The test that reads a position field itself steps the game first.
 */
#include "engine/ui/layout.h"

#include "canvas_test.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text.h"

namespace cinder {
namespace {

class Layout : public CanvasTest {
protected:
    Rect RectOf(std::string_view path) { return ScreenRect(game.Find(path)); }
};

TEST_F(Layout, AnchorsScaleAndRotationPlaceARectangleBeforeAnyFrame) {
    Show(R"(
  - name: Panel
    anchor: fill
    margin: [100, 200, 300, 400]
    children:
      - {name: Corner, anchor: top-right, position: [-10, -20], size: [40, 30], scale: 2}
      - {name: Turned, anchor: bottom-left, size: [100, 10], rotation: [0, 0, 90]}
      - {name: Inner, size: 5, position: [50, 50], Canvas: {}}
)");
    // The margin counts left, bottom, right, top: 1080 - 300 = 780 and 1920 - 400 = 1520. Corner
    // hangs by its top right corner at (770, 1500), and its scale makes it 80 x 60.
    EXPECT_EQ(RectOf("Panel"), (Rect{{100, 200}, {780, 1520}}));
    EXPECT_EQ(RectOf("Corner"), (Rect{{690, 1440}, {770, 1500}}));
    // Turned pivots on its bottom left corner (100, 200), so its height of 10 points left and its
    // length of 100 up.
    EXPECT_NEAR(RectOf("Turned").min.x, 90, 0.01);
    EXPECT_NEAR(RectOf("Turned").max.y, 300, 0.01);
    EXPECT_EQ(RectOf("Inner"), (Rect{{0, 0}, {1080, 1920}}));

    // The point is (-20, -10) from Corner's pivot, which its scale of 2 halves.
    EXPECT_EQ(ScreenToLocal(game.Find("Corner"), {750, 1490}), Vec2(-10, -5));
    MoveToScreenPoint(game.Find("Corner"), {11, 22});
    EXPECT_EQ(LocalToScreen(game.Find("Corner"), {0, 0}), Vec2(11, 22));
}

TEST_F(Layout, ARowSharesItsRoomAmongItsActiveMembers) {
    Show(R"(
  - name: Row
    anchor: bottom-left
    size: [500, 100]
    RowLayout: {padding: 10, spacing: 20, align: Center, crossAlign: End}
    children:
      - {name: Fixed, size: [140, 30]}
      - {size: 70, active: false}
      - {name: Loose, size: 10, LayoutItem: {isIgnored: true}}
      - {name: One, size: [0, 30], LayoutItem: {grow: 1}}
      - {name: Two, size: [0, 30], LayoutItem: {grow: 2}}
)");
    // The padding leaves 480 units. Less 140 for Fixed and two gaps of 20, 300 are shared 1 to 2.
    // The inactive member takes neither room nor a gap.
    EXPECT_EQ(RectOf("Fixed"), (Rect{{10, 10}, {150, 40}}));
    EXPECT_EQ(RectOf("One"), (Rect{{170, 10}, {270, 40}}));
    EXPECT_EQ(RectOf("Two"), (Rect{{290, 10}, {490, 40}}));
    EXPECT_EQ(RectOf("Loose").Center(), Vec2(250, 50));

    game.Find("One").Destroy();
    game.Find("Two").Destroy();
    game.Step();
    // Without growing members there is room to spare, so the centring of the row takes effect.
    EXPECT_EQ(game.Find("Fixed").position.x, 0);
}

TEST_F(Layout, WidthsPassDownAndHeightsComeBackUpInOnePass) {
    Show(R"(
  - name: Column
    anchor: top-left
    size: [340, 0]
    ColumnLayout: {spacing: 10, stretch: true, fitContent: true}
    children:
      - name: Grid
        GridLayout: {cellSize: 100, spacing: 20, fitContent: true}
        children: [{name: A}, {name: B}, {name: C}, {name: D}]
      - {name: Words, Text: {text: あいうえおかきくけこ, size: 50, lineSpacing: 2, fitHeight: true}}
)");
    // Three cells and two gaps make exactly 340, so D starts a second row and the grid is 220
    // high. Words begins 10 below it, at 1690.
    EXPECT_EQ(RectOf("C"), (Rect{{240, 1820}, {340, 1920}}));
    EXPECT_EQ(RectOf("D"), (Rect{{0, 1700}, {100, 1800}}));
    EXPECT_EQ(RectOf("Words"), (Rect{{0, 1530}, {340, 1690}}));

    Get<Text>("Words").SetText("あ");
    // One line takes 60 where two took 160: 220 + 10 + 60 = 290.
    EXPECT_EQ(RectSize(game.Find("Column")), Vec2(340, 290));
}

}  // namespace
}  // namespace cinder
