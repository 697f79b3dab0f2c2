/*
 * Turns a described list of shapes into coloured, textured facets, grouped by surface. The builder
 * walks the list: an entry without a form changes the paint for those after it, and one with a
 * form is copied round a ring, along its steps and into a mirror image. A group sends its own list
 * through the same walk, under its own matrix. Random choices come from seeds handed down this
 * walk, so a description always yields the same result.
 */
#include "engine/render/geometry.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/euler_angles.hpp>
#include <limits>

#include "engine/base/content_cache.h"
#include "engine/render/noise.h"
#include "engine/render/shape.h"

namespace cinder {
namespace {

constexpr float FAR_AWAY = std::numeric_limits<float>::max();

// The same order and senses as an object's own placement.
glm::mat4 MatrixOf(const Pose& pose) {
    const Vec3 angles = glm::radians(pose.turn);
    glm::mat4 matrix = glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
    // Scaling the columns means that a point is scaled first, then turned about z, x and y, and
    // moved last.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vec4(pose.at, 1);
    return matrix;
}

Pose PoseOfCopy(const Shape& shape, int copy, Dice& dice) {
    const auto steps = static_cast<float>(copy);
    Pose pose{shape.at + shape.step.at * steps, shape.turn + shape.step.turn * steps,
              shape.scale * glm::pow(shape.step.scale, Vec3(steps))};
    if (shape.scatter) {
        pose.at += shape.scatter->at * dice.InCube();
        pose.turn += shape.scatter->turn * dice.InCube();
        // One share serves all three axes, so the copy lands on the line between its own size and
        // the scattered one.
        pose.scale *= glm::mix(Vec3(1), shape.scatter->scale, dice.Share());
    }
    return pose;
}

// Sets each point's place in the gradient.
void MeasureAlong(Form& form, std::optional<Axis> along) {
    const int axis = ToInt(along.value_or(Axis::Y));
    float low = FAR_AWAY, high = -FAR_AWAY;
    for (const Form::Point& point : form.points) {
        low = std::min(low, point.position[axis]);
        high = std::max(high, point.position[axis]);
    }
    for (Form::Point& point : form.points) {
        // Without a chosen axis, places that the form supplied are kept and only the rest are
        // measured, by height. From 2 to 6, a height of 3 gives 0.25. A form with no extent gets
        // 0. Afterwards every point has a value, which AddShape relies on.
        if (along || !point.along) point.along = high > low ? (point.position[axis] - low) / (high - low) : 0;
    }
}

// Points at one place move alike, so the surface stays closed.
void Jitter(Form& form, float amount, uint32_t seed) {
    for (Form::Point& point : form.points) {
        if (point.isPinned) continue;
        // Rounded to 1/4096, so that points which differ only by arithmetic error still draw the
        // same dice.
        const glm::ivec3 place = glm::round(point.position * 4096.0f);
        point.position += Dice(seed + place.x, place.y, place.z).InCube() * amount;
    }
}

std::vector<Vec3> Place(const Form& form, const glm::mat4& matrix, Vec3 offset) {
    std::vector<Vec3> positions;
    for (const Form::Point& point : form.points) positions.emplace_back(matrix * Vec4(point.position + offset, 1));
    return positions;
}

// Along the triangle's normal, and as long as twice its area.
Vec3 AreaOf(const Form::Triangle& triangle, const std::vector<Vec3>& positions) {
    const auto [a, b, c] = triangle.points;
    return glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
}

// Projects along the axis that the facet faces most.
Vec2 TexturePlace(Vec3 position, Vec3 normal) {
    // Only the proportions count, so the normal may have any length. A facet facing mostly up or
    // down takes x and z, one facing along x takes z and y, and one facing along z takes x and y.
    const Vec3 facing = glm::abs(normal);
    if (facing.y > facing.x && facing.y > facing.z) return {position.x, position.z};
    return {facing.x > facing.z ? position.z : position.x, position.y};
}

int WallSideOf(const Facet& facet) {
    const Vec3 middle = (facet.corners[0].position + facet.corners[1].position + facet.corners[2].position) / 3.0f;
    // For a block that reaches from -0.5 to 0.5. A middle near the outside in x and z at once is
    // at an edge, and one near neither is inside: both give -1. Otherwise -x gives 1 and +z gives
    // 2, as in WALL_SIDES.
    const bool isOutInX = std::abs(middle.x) > 0.44f, isOutInZ = std::abs(middle.z) > 0.44f;
    if (isOutInX == isOutInZ) return -1;
    return isOutInX ? (middle.x < 0) : 2 + (middle.z < 0);
}

// The dice come by value and freshly seeded, so every corner of a face gets the same shade and the
// same choice of spots.
Color FacetColor(const Paint& paint, float along, Vec3 normal, Dice faceDice) {
    const float shade = 1 + paint.vary * faceDice.Signed();
    Color color = paint.color.At(along);
    if (paint.spots && faceDice.Share() < paint.spotShare) color = *paint.spots;
    // Laid over the spots: nothing up to a normal.y of 0.3, half at 0.5, all from 0.7 on.
    if (paint.top) color = Lerp(color, *paint.top, glm::smoothstep(0.3f, 0.7f, normal.y));
    if (paint.under) color = Lerp(color, *paint.under, glm::smoothstep(0.1f, 0.6f, -normal.y));
    return color * Color{shade, shade, shade, 1};
}

class GeometryBuilder {
public:
    // The paint is a copy, so a change made inside a group ends with that group.
    void AddList(const Node& list, Paint paint, const glm::mat4& parent, uint32_t seed) {
        int index = 0;
        for (const Node& entry : list.AsList()) {
            const Shape shape = Shape::Read(entry, paint);
            if (shape.form) {
                // The index counts entries with a form only. A paint entry put in between doesn't
                // reseed the shapes that follow.
                AddCopies(shape, parent, Dice(seed, index++, shape.seed));
            } else {
                paint = shape;
            }
        }
    }

    Geometry Finish() {
        // Without facets the bounds may still hold their starting extremes, so an empty geometry
        // with zero bounds is returned instead.
        if (_geometry.parts.empty()) return {};
        return std::move(_geometry);
    }

private:
    void AddCopies(const Shape& shape, const glm::mat4& parent, Dice dice) {
        // Flips x in the parent's space, after the copy has been placed, so the twin stands on the
        // other side of the parent's origin.
        const glm::mat4 mirrored = parent * MatrixOf({.scale = {-1, 1, 1}});
        for (int spoke = 0; spoke < shape.ring; ++spoke) {
            const float yaw = 360.0f * static_cast<float>(spoke) / static_cast<float>(shape.ring);
            for (int copy = 0; copy < shape.repeat; ++copy) {
                // The ring's turn is applied outside the pose, which swings the copy's position
                // round the y axis too. A ring of 6 stands at 0, 60 and so on up to 300 degrees.
                const glm::mat4 place = MatrixOf({.turn = {0, yaw, 0}}) * MatrixOf(PoseOfCopy(shape, copy, dice));
                // Drawn once for both, so that the mirrored twin has the same jitter and colours.
                const uint32_t seed = dice.Next();
                AddShape(shape, parent * place, seed);
                if (shape.mirror) AddShape(shape, mirrored * place, seed);
            }
        }
    }

    void AddShape(const Shape& shape, const glm::mat4& matrix, uint32_t seed) {
        if (shape.IsGroup()) return AddList(shape.form->value, shape, matrix, seed);

        Form form = shape.MakeForm(seed);
        // Measured before the jitter, which therefore doesn't shift the gradient.
        MeasureAlong(form, shape.along);
        if (shape.jitter > 0) Jitter(form, shape.jitter, seed);

        const std::vector<Vec3> placed = Place(form, matrix, Vec3(0));
        for (const Vec3 position : placed) {
            _geometry.low = glm::min(_geometry.low, position);
            _geometry.high = glm::max(_geometry.high, position);
        }
        // Stone is cut from one block with its neighbours. Wood's grain runs along each piece's own x.
        const std::vector<Vec3> mapped =
            shape.texture == Surface::Wood ? Place(form, glm::mat4(1), Dice(seed).InCube()) : placed;
        // A mirroring matrix reverses the winding, and the cross product would point inwards. The
        // sign turns it out again.
        const float handedness = glm::determinant(matrix) < 0 ? -1 : 1;

        for (const Form::Triangle& triangle : form.triangles) {
            const Vec3 area = AreaOf(triangle, placed) * handedness;
            // A triangle that has collapsed to a line or a point has no direction to normalize.
            if (glm::length(area) < 1e-8f) continue;
            const Vec3 mappedArea = AreaOf(triangle, mapped);
            const auto addFacet = [&](Vec3 normal) {
                Facet facet{.normal = normal, .glow = shape.glow};
                for (size_t i = 0; i < 3; ++i) {
                    const size_t point = triangle.points[i];
                    facet.corners[i] = {placed[point], TexturePlace(mapped[point], mappedArea) / shape.textureScale,
                                        FacetColor(shape, *form.points[point].along, normal, {seed, triangle.face, 0})};
                }
                facet.wallSide = WallSideOf(facet);
                FacetsOf(shape.texture).push_back(facet);
            };
            addFacet(glm::normalize(area));
            // The back is a facet of its own, coloured by its own normal, so `top` and `under` can
            // differ between the two sides.
            if (form.isTwoSided) addFacet(-glm::normalize(area));
        }
    }

    // Adding a part may move the others, so the reference is good only until the next call.
    std::vector<Facet>& FacetsOf(Surface surface) {
        const auto found = std::ranges::find(_geometry.parts, surface, &Geometry::Part::surface);
        return found != _geometry.parts.end() ? found->facets
                                              : _geometry.parts.emplace_back(Geometry::Part{surface}).facets;
    }

    // Starts inside out, so that the first point replaces both bounds.
    Geometry _geometry{.low = Vec3(FAR_AWAY), .high = Vec3(-FAR_AWAY)};
};

}  // namespace

Geometry BuildGeometry(const Node& shapes) {
    GeometryBuilder builder;
    builder.AddList(shapes, {}, glm::mat4(1), 0);
    return builder.Finish();
}

void Codec<Shapes>::Read(const Node& node, Shapes& shapes, Reader& reader) {
    const auto build = [&] { return std::make_shared<const Geometry>(BuildGeometry(node)); };
    // Only a template's nodes keep their addresses.
    static ContentCache<std::shared_ptr<const Geometry>> built;
    const bool isShared = reader.GetSource() == Reader::Source::Template;
    // The key is the node's address. Outside a template another node could come to lie at the same
    // address and be given the wrong shapes, so those are built each time.
    shapes.geometry = isShared ? built.Get(fmt::format("{}", static_cast<const void*>(&node)), build) : build();
}

}  // namespace cinder
