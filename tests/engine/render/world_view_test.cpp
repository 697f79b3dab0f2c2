/*
 * Draws small scenes made from YAML templates in a 108 by 192 window and judges them by the pixels
 * of the saved picture, the renderer's counters and the particles still alive. A test adds
 * objects, changes them directly and takes another picture. The camera's own projection picks the
 * pixel to look at, so drawing and projection are checked against each other. The counters tell of
 * the latest drawing, so a test must read them before it takes the next picture.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/particles.h"
#include "support/engine/driver.h"

namespace cinder {
namespace {

class WorldView : public testing::Test {
protected:
    // WorldToScreen answers in units of which ten make a pixel, so this window spans 1080 by 1920
    // of them.
    static constexpr float UNITS_TO_A_PIXEL = 10;

    Object& Add(const std::string& yaml) {
        // A new name for each call, from test/model1 on, keeps one model's template from replacing
        // another's.
        const std::string name = fmt::format("test/model{}", ++_count);
        content.Write(fmt::format("templates/{}.yaml", name), yaml);
        return Instantiate(Prefab(name));
    }

    Bitmap Picture() {
        driver.SavePng(content / "picture.png");
        return Bitmap::Take(IMG_Load((content / "picture.png").c_str()));
    }

    // What is drawn where the camera says that the point appears.
    glm::ivec3 ColorAt(Vec3 point) {
        const Bitmap picture = Picture();
        const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point) / UNITS_TO_A_PIXEL;
        // Screen y counts up from the bottom and picture rows count down from the top: with a
        // height of 192, y 0 reads row 191.
        const uint8_t* color = picture.At(pixel.x, picture.height - 1 - pixel.y);
        return {color[0], color[1], color[2]};
    }

    TempContent content;
    Driver driver{{.windowSize = {108, 192}}};

private:
    int _count = 0;
};

TEST_F(WorldView, AModelAppearsWhereTheCameraSaysAndTakesLightTintAndFog) {
    // Turned by 90 degrees, the camera looks along x from x = 1. The box at x = 3 is 2 ahead,
    // short of the fog's start at 4; moved to 9.5 it is 8.5 ahead, past the fog's end at 8, and
    // shows nothing but fog.
    Add(R"({position: [1, 0, 0], rotation: [10, 90, 0], Camera: {shift: 300},
            Atmosphere: {ambient: black, fog: "#004000", fogRange: [4, 8]}})");
    Object& box = Add(R"({position: [3, -1, 0.8], Tint: {flashColor: "#00F"}, Mesh: {shapes: [{box: 0.2, vary: 0}]}})");
    EXPECT_EQ(ColorAt(box.position), glm::ivec3(0));
    EXPECT_EQ(ColorAt(box.position + Vec3(0, 0.3, 0)), glm::ivec3(0, 64, 0));

    // Many lights that do not reach it must not crowd out the one that does.
    for (int i = 0; i < 6; ++i) Add("{position: [6, 0, 0], Light: {}}");
    Add(R"({position: [2, -0.5, 0.8], Light: {color: "#F00", intensity: 4, range: 3}})");
    EXPECT_EQ(ColorAt(box.position), glm::ivec3(255, 0, 0));

    // A full flash hides the red light altogether instead of mixing with it.
    box.GetComponent<Tint>()->Flash = 1;
    EXPECT_EQ(ColorAt(box.position), glm::ivec3(0, 0, 255));

    box.position.x = 9.5f;
    EXPECT_EQ(ColorAt(box.position), glm::ivec3(0, 64, 0));
}

TEST_F(WorldView, WallsHideWhatIsBehindThemWithoutChangingThePicture) {
    Object& camera = Add("Camera: {}");
    content.Write("templates/test/wall.yaml", R"(
        Mesh: {wall: true, shapes: [{sheet: 1, cuts: 4, at: [0, 0, 0.5], ring: 4, glow: 1, vary: 0.5, color: "#888"}]})");
    std::vector<Mesh*> walls;
    for (int x = -4; x <= 4; ++x) {
        for (int z = -4; z <= 4; ++z) {
            // Leaves 6 columns of 8 walls, 48 in all, and keeps the column x = 0 open, where the
            // camera stands.
            if (x % 3 == 0 || z == 1) continue;
            walls.push_back(&Instantiate<Mesh>(Prefab("test/wall")));
            walls.back()->GetObject().position = {x, 0, z};
        }
    }
    EXPECT_EQ(walls.front()->Shapes.geometry, walls.back()->Shapes.geometry);

    for (const float yaw : {0.0f, 35.0f, 170.0f}) {
        camera.position = {0.1, 0, 0.3};
        camera.rotation.y = yaw;
        for (Mesh* wall : walls) wall->Wall = false;
        const Bitmap whole = Picture();
        // Must be copied now, since the next picture overwrites the counter.
        const int allTriangles = RenderStats::triangles;
        for (Mesh* wall : walls) wall->Wall = true;
        EXPECT_TRUE(Picture().pixels == whole.pixels) << yaw;
        EXPECT_LT(RenderStats::triangles, allTriangles / 2) << yaw;
        EXPECT_EQ(RenderStats::drawCalls, 1);
    }
}

TEST_F(WorldView, BurstsAndStreamsRunFromEachShowingAndSteadyCloudsAlways) {
    Object& root = Add(R"(
        children:
          - Particles: {emission: Steady, count: 20}
          - Particles: {emission: Stream, count: 20, duration: 1}
          - Particles: {emission: Burst, count: 20})");
    const std::vector<Particles*> clouds = root.GetComponentsInChildren<Particles>();
    // The second round shows that hiding and showing again restarts the stream and the burst,
    // which had both run dry.
    for (int showing = 0; showing < 2; ++showing) {
        root.SetActive(true);
        driver.Wait(0.2f);
        EXPECT_GE(clouds[0]->Alive().size(), 13u);
        // A stream spreads its 20 particles over its duration of 1 second, so 0.2 seconds bring
        // about 4.
        EXPECT_NEAR(clouds[1]->Alive().size(), 4, 1);
        EXPECT_EQ(clouds[2]->Alive().size(), 20u);

        driver.Wait(2);
        EXPECT_GE(clouds[0]->Alive().size(), 13u);
        EXPECT_TRUE(clouds[1]->Alive().empty());
        EXPECT_TRUE(clouds[2]->Alive().empty());
        root.SetActive(false);
        driver.Step();
    }
}

}  // namespace
}  // namespace cinder
