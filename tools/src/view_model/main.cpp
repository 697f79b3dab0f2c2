// Draws templates to a contact sheet, for whoever makes models. docs/models.md shows how it is used.

#include <CLI/CLI.hpp>
#include <glm/geometric.hpp>

#include "app/game_components.h"
#include "contact_sheet.h"
#include "engine/base/content.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/scene/animator.h"
#include "support/engine/driver.h"

namespace cinder {
namespace {

struct Options {
    std::vector<std::string> templates;
    std::string out = "model.png";
    std::string overlay;
    // Angles and states may be empty after parsing; main fills both in before a Viewer sees them,
    // since an empty list would give no shots.
    std::vector<float> angles;
    std::vector<std::string> states;
    int frames = 1;
    float seconds = 1;
    float pitch = 8;
    float zoom = 1;
    int size = 400;
    // Zero or less leaves the choice to ColumnsOf.
    int columns = 0;
    bool isPortrait = false;
};

struct Bounds {
    Vec3 low{0};
    Vec3 high{0};
};

// Finds the world-space box round the shown meshes that have geometry. All eight corners of each
// mesh's box are transformed, because under a rotation the old low and high corners need no longer
// be the extremes.
Bounds BoundsOf(const Object& model) {
    // Starts empty instead of at zero, so that the origin doesn't stretch the box of a model that
    // stands away from it.
    std::optional<Bounds> bounds;
    for (const Mesh* mesh : model.GetComponentsInChildren<Mesh>()) {
        if (!mesh->GetObject().IsShown() || !mesh->Shapes.geometry) continue;
        const Geometry& geometry = *mesh->Shapes.geometry;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose low or high for x, y and z: corner 5 is binary
            // 101, so high x, low y, high z.
            const Vec3 local = glm::mix(geometry.low, geometry.high, glm::bvec3(corner & 1, corner & 2, corner & 4));
            const Vec3 point = mesh->GetObject().WorldMatrix() * Vec4(local, 1);
            bounds =
                bounds ? Bounds{glm::min(bounds->low, point), glm::max(bounds->high, point)} : Bounds{point, point};
        }
    }
    // With nothing to measure, a box 0.8 across keeps the camera distance above zero.
    return bounds.value_or(Bounds{Vec3(-0.4f), Vec3(0.4f)});
}

// The rig's camera stands one unit from its middle; its lamp and ground suit a model of that size.
void PlaceStudio(Object& stage, const Bounds& bounds, float angle, const Options& options) {
    Object& studio = Instantiate(Prefab("world/studio"), &stage);
    const Vec3 size = bounds.high - bounds.low;
    // The largest side sets the distance, with a little more for depth. A model of 1 by 2 by 1 at
    // zoom 1 gives 2 * 1.7 + 0.3 = 3.7, and zoom 2 halves that.
    const float distance = (std::max({size.x, size.y, size.z}) * 1.7f + size.z * 0.3f) / options.zoom;

    Object& rig = *studio.Find("Rig");
    rig.position = (bounds.low + bounds.high) / 2.0f;
    rig.rotation = {options.pitch, 180 + angle, 0};
    rig.Find("Camera")->position *= distance;
    // Lamps move out by the same factor as the camera, and their range grows with them so that the
    // light still reaches the model.
    for (Light* light : rig.GetComponentsInChildren<Light>()) {
        light->GetObject().position *= distance;
        light->Range *= distance;
    }
    // What is built for a cell stands on the cell's floor; a monster stands on its own origin.
    studio.Find("Ground")->position.y = bounds.low.y < -0.3f ? -0.5f : 0;
}

// Shoots every template in every state from every angle and gathers the pictures on one sheet. It
// keeps a reference to the options, which must outlive it and already have at least one state and
// one angle.
class Viewer {
public:
    explicit Viewer(const Options& options)
        : _options(options),
          _driver({.windowSize = Vec2(options.size, TallHeight(options))}),
          _sheet(ShotsOfEach(options) * static_cast<int>(options.templates.size()), ColumnsOf(options), options.size,
                 options.isPortrait ? TallHeight(options) : options.size) {}

    void Run() {
        for (const std::string& name : _options.templates) {
            for (const std::string& state : _options.states) {
                for (const float angle : _options.angles) Shoot(name, state, angle);
            }
            fmt::print("{}: {} triangles in {} draw calls\n", name, RenderStats::triangles, RenderStats::drawCalls);
        }
        _sheet.Save(_options.out);
    }

private:
    // Height of a 9:16 window, rounded up: 400 wide gives 6408 / 9 = 712. The window has this
    // shape even for square tiles, where the sheet then keeps only the middle of each picture.
    static int TallHeight(const Options& options) { return (options.size * 16 + 8) / 9; }
    static int ShotsOfEach(const Options& options) {
        return static_cast<int>(options.states.size() * options.angles.size()) * options.frames;
    }
    // Without a given number, a row holds the frames of one shot, or else the angles of one state.
    // With one frame and one angle it holds up to five pictures, so 8 templates in one state fill
    // rows of 5 and 3.
    static int ColumnsOf(const Options& options) {
        if (options.columns > 0) return options.columns;
        if (options.frames > 1) return options.frames;
        return options.angles.size() > 1
                   ? static_cast<int>(options.angles.size())
                   : std::min(5, ShotsOfEach(options) * static_cast<int>(options.templates.size()));
    }

    void Shoot(const std::string& name, const std::string& state, float angle) {
        Object& stage = Object::Create("Stage");
        Object& model = Instantiate(Prefab(name), &stage);
        // A template that brings its own camera is seen through that one. Otherwise the studio is
        // fitted to the model as it stands before any state is played.
        if (!Camera::Main()) PlaceStudio(stage, BoundsOf(model), angle, _options);
        // An empty state name, or a model without an animator, leaves the model as it was
        // instantiated. Only the first animator found is told to play.
        if (const auto animators = model.GetComponentsInChildren<Animator>(); !state.empty() && !animators.empty()) {
            animators.front()->Play(state);
        }
        for (int frame = 0; frame < _options.frames; ++frame) {
            // The wait comes before the picture, so the last one falls at the full time: 4 frames
            // in 1 second are taken at about 0.25, 0.5, 0.75 and 1.
            _driver.Wait(_options.seconds / static_cast<float>(_options.frames));
            // Every shot reuses this one file, so Add has to read it before the next is saved.
            _driver.SavePng(_scratch / "tile.png");
            _sheet.Add(_scratch / "tile.png");
        }
        // The model and any studio both hang under the stage, so this one call covers them.
        stage.Destroy();
    }

    const Options& _options;
    TempFolder _scratch;
    Driver _driver;
    ContactSheet _sheet;
};

}  // namespace
}  // namespace cinder

int main(int argc, char** argv) {
    cinder::Options options;
    CLI::App app("Draws templates to a contact sheet.");
    app.add_option("templates", options.templates, "Such as monsters/cave_rat")->required();
    app.add_option("-o,--out", options.out, "The PNG file to write")->capture_default_str();
    app.add_option("--angles", options.angles, "Degrees round the model; 0 is its front")->delimiter(',');
    app.add_option("--states", options.states, "Animator states to play")->delimiter(',');
    // Must be above zero, since Shoot divides the time by it and the sheet's size is multiplied by
    // it.
    app.add_option("--frames", options.frames, "Pictures of each, evenly spaced in time")->check(CLI::PositiveNumber);
    app.add_option("--seconds", options.seconds, "When the last picture is taken")->capture_default_str();
    app.add_option("--pitch", options.pitch, "Degrees by which the camera looks down")->capture_default_str();
    app.add_option("--zoom", options.zoom, "Below 1 leaves room round the model")->check(CLI::PositiveNumber);
    app.add_option("--size", options.size, "Pixels across each picture")->check(CLI::PositiveNumber);
    app.add_option("--columns", options.columns, "Pictures in a row");
    app.add_flag("--portrait", options.isPortrait, "The whole 9:16 screen, for templates with their own camera");
    app.add_option("--overlay", options.overlay, "A folder of content that is searched before the game's");
    CLI11_PARSE(app, argc, argv);
    cinder::RegisterGameComponents();

    // Frames, states and portrait pictures default to a single angle, as four angles would
    // multiply the shots. Angles given by the user are kept in either case.
    const bool wantsOneAngle = options.isPortrait || options.frames > 1 || !options.states.empty();
    if (options.angles.empty())
        options.angles = wantsOneAngle ? std::vector{35.0f} : std::vector{0.0f, 35.0f, 90.0f, 160.0f};
    // One empty name makes the state loop run once, and Shoot then plays nothing.
    if (options.states.empty()) options.states = {""};

    try {
        // The overlay is set before the Viewer exists, so it is in place when the first template
        // is loaded.
        cinder::Content::SetOverlay(options.overlay);
        cinder::RegisterGameComponents();
        cinder::Viewer(options).Run();
    } catch (const std::exception& error) {
        // A failed load or save anywhere in the run ends here, and the sheet is written only after
        // the last shot, so a failed shot leaves no new sheet.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
