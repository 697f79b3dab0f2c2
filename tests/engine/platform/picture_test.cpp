/*
 * Renders a scene, saves it as a PNG and checks single pixels and rows of the picture that is
 * loaded back. Tests name points in canvas units, and RedAt turns them into pixels, so the same
 * points serve for windows of different shapes. The fixture lays the test's own content folder
 * over the game's for as long as it lives. Red alone is compared, which is enough to tell the
 * window, the text and the light apart.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/base/content.h"
#include "engine/base/screen.h"
#include "engine/render/bitmap.h"
#include "engine/scene/world.h"
#include "engine/ui/geometry.h"
#include "support/engine/driver.h"

namespace cinder {
namespace {

class Pictures : public testing::Test {
protected:
    Pictures() { Content::SetOverlay(CINDER_TEST_DIR "/engine/platform/content"); }
    // The overlay is shared state and would otherwise still be there for tests that run later.
    ~Pictures() override { Content::SetOverlay(""); }

    Bitmap Photograph(Driver& driver) const {
        driver.SavePng(folder / "picture.png");
        return Bitmap::Take(IMG_Load((folder / "picture.png").c_str()));
    }

    TempFolder folder;
};

int RedAt(const Bitmap& picture, Vec2 point) {
    // Canvas rows count from the bottom and the bitmap's from the top. In a window of 540 by 960 a
    // unit is half a pixel, so (100, 780) is column 50 and row 960 - 1 - 390 = 569.
    const Vec2 pixel = Screen::Viewport().min + point * Screen::PixelsPerUnit();
    return picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y))[0];
}

// The bands of rows in the rectangle that have something bright in them.
int CountLines(const Bitmap& picture, const Rect& rect) {
    int lines = 0;
    bool wasInLine = false;
    for (float y = rect.min.y; y < rect.max.y; ++y) {
        bool isInLine = false;
        for (float x = rect.min.x; x < rect.max.x; ++x) isInLine |= RedAt(picture, {x, y}) > 128;
        // Only the step from a dark row to a bright one counts, so a line many rows high, or one
        // pixel row that is visited twice, adds just one.
        lines += isInLine && !wasInLine;
        wasInLine = isInLine;
    }
    return lines;
}

// One engine after the other, so that anything kept from the first one's context would show.
TEST_F(Pictures, ShowALitModelAndAWindowThatOpensOnWrappedTextInAnyShapeOfWindow) {
    constexpr int WINDOW_RED = 0x20;
    for (const Vec2 windowSize : {Vec2(540, 960), Vec2(1000, 800)}) {
        Driver driver({.windowSize = windowSize});
        World::Current().LoadScene("Showcase");
        driver.Step();
        // The window opens over time: after a single step its colour must not be at this point
        // yet, and half a second later it must.
        EXPECT_NE(RedAt(Photograph(driver), {100, 780}), WINDOW_RED);

        driver.Wait(0.5f);
        const Bitmap picture = Photograph(driver);
        // The later checks read pixels at places worked out from the window's size, so a picture
        // of another size ends the test here.
        ASSERT_EQ(Vec2(picture.width, picture.height), windowSize);
        EXPECT_EQ(RedAt(picture, {100, 780}), WINDOW_RED);
        EXPECT_EQ(CountLines(picture, ScreenRect(driver.Find("English"))), 3);
        EXPECT_EQ(CountLines(picture, ScreenRect(driver.Find("Japanese"))), 3);
        EXPECT_GT(RedAt(picture, {460, 1420}), 2 * RedAt(picture, {680, 1340})) << "the torch is on the left";
    }
}

TEST_F(Pictures, OneThatCannotBeWrittenIsAnError) {
    // The folder "absent" is never made, so the file can't be opened.
    EXPECT_THROW(Driver().SavePng(folder / "absent/picture.png"), std::runtime_error);
}

}  // namespace
}  // namespace cinder
