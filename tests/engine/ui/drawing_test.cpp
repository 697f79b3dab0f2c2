/*
 * Renders small scenes and checks the pixels that come out. A test builds its scene with Show,
 * then calls Draw, which saves the screen as a PNG and loads it back. ColorAt and BoxOf read that
 * picture, so they show nothing new until Draw runs again. Positions count from the middle of the
 * screen with y upwards, as in the scenes themselves.
 */
#include <SDL_image.h>

#include "canvas_test.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cinder {
namespace {

class Drawing : public CanvasTest {
protected:
    void Draw() {
        game.SavePng(content / "screen.png");
        _picture = Bitmap::Take(IMG_Load((content / "screen.png").c_str()));
    }

    // At that offset from the middle of the screen, each channel as one digit from 0 to 4.
    std::string ColorAt(int x, int y) const {
        // The picture has one pixel for two units and its rows count downwards, hence the halving
        // and the minus before y: (0, 800) is read from column 270, row 80.
        const uint8_t* pixel = _picture.At((540 + x) / 2, (960 - y) / 2);
        // Adding 32 rounds to the nearest step: 255 gives 4, 128 gives 2 and 31 gives 0, so a
        // channel may be slightly off without changing its digit.
        return fmt::format("{}{}{}", (pixel[0] + 32) / 64, (pixel[1] + 32) / 64, (pixel[2] + 32) / 64);
    }

    // The box around all that has that colour.
    Rect BoxOf(std::string_view color) const {
        // The box starts inside out, so the first match sets both corners. If nothing matches, min
        // stays at 1000 and max at -1000. Only the square of 400 units around the middle is
        // searched, one pixel at a time.
        Rect box{Vec2(1000), Vec2(-1000)};
        for (int y = -200; y < 200; y += 2) {
            for (int x = -200; x < 200; x += 2) {
                if (ColorAt(x, y) != color) continue;
                box.min = {std::min<float>(box.min.x, x), std::min<float>(box.min.y, y)};
                box.max = {std::max<float>(box.max.x, x), std::max<float>(box.max.y, y)};
            }
        }
        return box;
    }

private:
    Bitmap _picture;
};

TEST_F(Drawing, ImagesAreBlendedClippedFilledAndSliced) {
    content.Write("sprites/box.svg", R"(<svg viewBox="0 0 60 60" width="60" height="60" data-border="20">
        <path d="M0 0H60V60H0Z" fill="#00F"/><path d="M0 0H60V20H0Z" fill="#F00"/>
        <path d="M20 20H40V40H20Z" fill="currentColor"/></svg>)");
    // The clipped square is turned by 45 degrees, so its corners reach 127 units out while its
    // clip ends at 50: (56, 600) would be white without the clip. The radial fill runs clockwise
    // from the top and ends at 225 degrees, between the probes at about 196 and 254.
    Show(R"(
  - {position: [0, 800], alpha: 0.5, children: [{size: 100, Image: {color: "#F00"}}]}
  - {position: [0, 600], size: 100, Clip: {}, children: [{size: 180, rotation: [0, 0, 45], Image: {}}]}
  - {position: [0, 400], size: 200, Image: {fillAmount: 0.25, fillDirection: Left}}
  - {position: [0, 100], size: 200, Image: {fillAmount: 0.625, fillDirection: Radial}}
  - {position: [0, -400], size: [800, 400], Image: {sprite: box}}
  - {position: [0, -800], size: 100, Image: {}, Button: {interactable: false}}
)");
    Draw();
    // The box sprite has borders of 20. On 800 x 400 units its top border is red from y -200 to
    // -220 and its left one blue from x -400 to -380. Stretched with the rest, they would cover
    // the probes at -226 and -360 too.
    const std::tuple<int, int, const char*> expected[] = {
        {0, 800, "200"},                                                               // half opaque
        {44, 644, "444"}, {56, 600, "000"},                                            // clipped
        {56, 400, "444"}, {44, 400, "000"},                                            // filled from the right
        {50, 150, "444"}, {-20, 30, "444"}, {-70, 80, "000"},    {-20, 170, "000"},    // five eighths of a turn
        {0, -210, "400"}, {0, -226, "444"}, {-390, -400, "004"}, {-360, -400, "444"},  // borders keep their size
        {0, -800, "222"},                                                              // disabled
    };
    for (const auto& [x, y, color] : expected) EXPECT_EQ(ColorAt(x, y), color) << "at " << x << ", " << y;
}

TEST_F(Drawing, ALetterIsCentredInItsOutline) {
    Show("  - {Text: {text: '<color=#0F0>■</color>', size: 200, outline: 20, outlineColor: '#F00'}}");
    Draw();
    // Only nearly full green or red counts, so smoothed edge pixels drop out of both boxes, which
    // the tolerances below have to absorb.
    const Rect letter = BoxOf("040");
    const Rect outline = BoxOf("400");
    for (int axis : {0, 1}) {
        EXPECT_NEAR(letter.Center()[axis], 0, 5);
        EXPECT_NEAR(letter.min[axis] - outline.min[axis], 20, 3);
        EXPECT_NEAR(outline.max[axis] - letter.max[axis], 20, 3);
    }
}

// Letters that the font lacks show as its own box; control characters show nothing at all.
TEST_F(Drawing, AnyTextDrawsAndControlCharactersLeaveNoMark) {
    Object& canvas = Show(R"(
  - {name: Strange, position: [0, 600], size: [1000, 600]}
  - {name: Controls, size: 400, Text: {size: 200, color: '#0F0'}}
)");
    canvas.Find("Controls")->GetComponent<Text>()->SetText("\x01\t\x7F\u0085\u009F\x1B");
    const char* const texts[] = {"旗🇯🇵🇺🇸 flag", "👍🏽👨‍👩‍👧 e\u0301 か\u3099", "שלום مرحبا",
                                 "bad \xFF\xC0\xED\xA0\x80 bytes"};
    // These lines lie 300 to 900 units above the middle, beyond what BoxOf searches. They only
    // have to get through drawing.
    for (size_t i = 0; i < std::size(texts); ++i) {
        Object& line = Object::Create("Line", canvas.Find("Strange"));
        line.size = {1000, 150};
        line.position.y = 225 - 150 * static_cast<float>(i);
        line.AddComponent<Text>().SetText(texts[i]);
    }
    Draw();
    // 1000 is the starting value of the box, so no green pixel was found.
    EXPECT_EQ(BoxOf("040").min.x, 1000);
}

TEST_F(Drawing, IconsTextsAndColoursShareADrawCallEvenAfterTheAtlasOverflowed) {
    std::string cells = "  - anchor: fill\n    GridLayout: {}\n    children:\n";
    for (int i = 0; i < 40; ++i) {
        cells +=
            fmt::format("      - {{Image: {{sprite: 'icons/anvil:steel'}}, Text: {{text: 字{}, outline: 2}}}}\n", i);
        cells += "      - {Image: {color: '#00F'}}\n";
    }
    Show(cells);
    Draw();
    const int calls = RenderStats::drawCalls;
    // The 80 cells alternate between an icon with outlined text and a plain colour, so a separate
    // call for each kind would add up to far more than two.
    EXPECT_LE(calls, 2);

    content.Write("sprites/dot.svg", R"(<svg viewBox="0 0 2 2" width="2" height="2"><path d="M0 0H2V2H0Z"/></svg>)");
    Object& crowd = Show("  []");
    // Each dot asks for the sprite in another colour, #000 to #044, so no two of them name the
    // same picture.
    for (int i = 0; i < 45; ++i) {
        Object& object = Object::Create("Dot", &crowd);
        object.size = Vec2(660);
        object.AddComponent<Image>().Sprite = Sprite(fmt::format("dot:#{:03}", i));
    }
    Draw();
    crowd.Destroy();
    Draw();
    // With the crowd gone the scene is the first one again, so the count must match, and a cell
    // drawn before the crowd must still show its blue.
    EXPECT_EQ(RenderStats::drawCalls, calls);
    EXPECT_EQ(ColorAt(-390, 900), "004");
}

}  // namespace
}  // namespace cinder
