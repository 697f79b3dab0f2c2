/*
 * Builds basic shapes as indexed points and triangles. Most are made of rows of points: the points
 * are added, their indices kept row by row, and neighbouring rows joined by quads. Closed shapes
 * also get a cap at either end and are then turned to face outwards as a whole, which works
 * because their triangles are wound consistently. Triangles of one flat or grouped surface share a
 * face number. Points can also carry a place along the form and a pinned mark for whoever uses the
 * form.
 */
#include "engine/render/forms.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>
#include <numeric>

#include "engine/render/noise.h"

namespace cinder::forms {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Indices of a form's points.
using Row = std::vector<size_t>;

size_t AddPoint(Form& form, Vec3 position, std::optional<float> along = {}) {
    form.points.push_back({position, along});
    // Points are appended and not removed, so an index stays good while the form grows.
    return form.points.size() - 1;
}

// A convex face.
void AddFace(Form& form, const Row& corners) {
    // Fans out from the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3, both
    // with the same face number.
    for (size_t i = 2; i < corners.size(); ++i) {
        form.triangles.push_back({{corners[0], corners[i - 1], corners[i]}, form.faceCount});
    }
    ++form.faceCount;
}

// Joins point i of a row to point i of the next, so the rows must be equally long. Four points a
// row give four quads in a loop and three otherwise.
void JoinRows(Form& form, const std::vector<Row>& rows, bool isLoop) {
    for (size_t row = 1; row < rows.size(); ++row) {
        const Row& low = rows[row - 1];
        const Row& high = rows[row];
        for (size_t i = 0; i + (isLoop ? 0 : 1) < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            AddFace(form, {low[i], low[next], high[next], high[i]});
        }
    }
}

// Turns a closed form's faces outwards, whichever way round its points were listed.
void FaceOutwards(Form& form) {
    float volume = 0;
    for (const auto& [points, face] : form.triangles) {
        // Sums six times the signed volume between each triangle and the origin. For a closed form
        // the total does not depend on where the origin lies, and a negative one means that the
        // faces look inwards.
        volume += glm::dot(form.points[points[0]].position,
                           glm::cross(form.points[points[1]].position, form.points[points[2]].position));
    }
    if (volume >= 0) return;
    for (Form::Triangle& triangle : form.triangles) std::swap(triangle.points[1], triangle.points[2]);
}

void CloseTube(Form& form, const std::vector<Row>& rings) {
    JoinRows(form, rings, true);
    // The first ring is reversed so that its cap is wound like the sides and the other cap.
    // FaceOutwards turns all triangles or none, so one cap wound differently would stay wrong.
    AddFace(form, {rings.front().rbegin(), rings.front().rend()});
    AddFace(form, rings.back());
    FaceOutwards(form);
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    // Nearly coinciding points give no usable direction, and normalising their difference would
    // divide by almost nothing.
    return glm::length(vector) > 1e-5f ? glm::normalize(vector) : fallback;
}

// A Catmull-Rom curve: it is at `from` when t is 0 and at `to` when t is 1, and the outer two
// values just shape the bend between them.
template <class T>
T Spline(T before, T from, T to, T after, float t) {
    const T cubic = 3.0f * (from - to) + after - before;
    const T square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

// Puts `smooth` extra points between each two joints: three joints with a smooth of 2 give two
// stretches of three points, at t = 0, 1/3 and 2/3, and the last joint, seven in all.
std::vector<LimbJoint> Curved(std::span<const LimbJoint> joints, int smooth) {
    std::vector<LimbJoint> curve;
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        // At either end the missing neighbour is replaced by the end joint itself.
        const LimbJoint &a = joints[i > 0 ? i - 1 : 0], &b = joints[i], &c = joints[i + 1];
        const LimbJoint& d = joints[std::min(i + 2, joints.size() - 1)];
        for (int step = 0; step <= smooth; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(smooth + 1);
            // The curve can swing past its joints, so between a thick and a very thin one the
            // radius could otherwise drop below zero.
            curve.push_back({Spline(a.position, b.position, c.position, d.position, t),
                             glm::max(Spline(a.radius, b.radius, c.radius, d.radius, t), 0.0f)});
        }
    }
    curve.push_back(joints.back());
    return curve;
}

std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    float area = 0;
    // Twice the signed area, which is positive for an anticlockwise outline.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area >= 0 ? std::vector(outline.begin(), outline.end()) : std::vector(outline.rbegin(), outline.rend());
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    const size_t count = outline.size();
    const auto inwards = [&](size_t edge) {
        const Vec2 along = outline[(edge + 1) % count] - outline[edge % count];
        // The left-hand side of an edge, which is the inside as long as the outline runs
        // anticlockwise.
        return DirectionOr({-along.y, along.x, 0}, Vec3(0));
    };
    std::vector<Vec2> inset;
    for (size_t i = 0; i < count; ++i) {
        // Adding count before subtracting 1 keeps the unsigned index from wrapping at the first
        // point.
        const Vec3 sum = inwards(i + count - 1) + inwards(i);
        // Moves the corner so that both its edges shift by the distance. At a square corner the
        // normals sum to (1, 1), the divisor is 1 and the point moves by the distance along both
        // axes. The floor of 0.2 stops a very sharp corner from shooting far inwards.
        inset.push_back(outline[i] + Vec2(sum) * distance / std::max(glm::dot(sum, sum) / 2, 0.2f));
    }
    return inset;
}

// Cuts off one corner after another that holds no other point. An outline that crosses itself is left with a gap.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    Row left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    for (size_t i = 0; left.size() >= 3 && i < left.size();) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto isInside = [&](size_t other) {
            const Vec2 p = outline[other];
            // Points are compared by position, so the triangle's own corners, and others lying
            // exactly on them, do not block the cut.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // A negative cross product marks a corner that bends inwards, given an anticlockwise
        // outline. Corners on a straight line give 0 and may be cut.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInside)) {
            ++i;
            continue;
        }
        triangles.push_back(ear);
        std::erase(left, ear[1]);
        // Removing a corner can free ones that were refused before, so the search starts over. It
        // ends once a whole pass finds nothing to cut.
        i = 0;
    }
    return triangles;
}

void AddStone(Form& form, Rect place, float depth, float bevel, Dice& dice) {
    const Vec2 corners[] = {place.min, {place.max.x, place.min.y}, place.max, {place.min.x, place.max.y}};
    const float height = depth * (1 + 0.4f * dice.Signed());
    const int face = form.faceCount;
    const size_t firstTriangle = form.triangles.size();
    std::vector<Row> rings(2);
    for (const Vec2 corner : corners) {
        // The sign points from the corner to the middle, so the upper edge is drawn in by roughly
        // the bevel, unevenly from corner to corner.
        const Vec2 chip = glm::sign(place.Center() - corner) * bevel * (1.0f + 0.5f * Vec2(dice.InCube()));
        rings[0].push_back(AddPoint(form, {corner, 0}));
        // The base corners are pinned, while the raised ones are left free. The base gets no face.
        form.points.back().isPinned = true;
        rings[1].push_back(AddPoint(form, {corner + chip, height}));
    }
    JoinRows(form, rings, true);
    AddFace(form, rings[1]);
    // JoinRows and AddFace numbered the four sides and the top separately. Here they all get the
    // stone's first number, so that it counts as one face.
    for (size_t i = firstTriangle; i < form.triangles.size(); ++i) form.triangles[i].face = face;
}

}  // namespace

Form Box(Vec3 size, float bevel, Vec2 taper) {
    const Vec3 half = size / 2.0f;
    // Limited to the smallest half extent, so that cuts from opposite sides meet at most and do
    // not cross.
    const float cut = std::min({bevel, half.x, half.y, half.z});
    Form form;
    const auto ring = [&](float y, float inset) {
        // The width goes from full at the bottom to the taper at the top. A box without height
        // keeps its full width.
        const Vec2 scale = glm::mix(Vec2(1), taper, size.y > 0 ? y / size.y + 0.5f : 0);
        // For a size of 2 and a bevel of 0.25, the end rings reach 0.75 with c = 0, and the inner
        // rings reach 1 with corners cut by 0.25. The end rings still list eight points, in
        // coinciding pairs, because all rings must match in length.
        const float x = half.x - inset, z = half.z - inset, c = cut - inset;
        std::vector<Vec2> outline{{x, z}, {-x, z}, {-x, -z}, {x, -z}};
        if (cut > 0) {
            outline = {{x, z - c},  {x - c, z},  {c - x, z},  {-x, z - c},
                       {-x, c - z}, {c - x, -z}, {x - c, -z}, {x, c - z}};
        }
        Row row;
        for (const Vec2 point : outline) row.push_back(AddPoint(form, {point.x * scale.x, y, point.y * scale.y}));
        return row;
    };
    if (cut > 0) {
        CloseTube(form, {ring(-half.y, cut), ring(cut - half.y, 0), ring(half.y - cut, 0), ring(half.y, cut)});
    } else {
        CloseTube(form, {ring(-half.y, 0), ring(half.y, 0)});
    }
    return form;
}

Form Ball(Vec3 radii, Sweep sweep) {
    // Twelve sides give 25 / 3 = 8 bands from pole to pole. At least two are kept, so that there
    // is a ring between the poles.
    const int bands = std::max(2, (sweep.sides * 2 + 1) / 3);
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = PI * static_cast<float>(band) / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    Form form = Lathe(profile, sweep);
    // The profile is that of a unit ball, so the radii can simply be multiplied in afterwards.
    for (Form::Point& point : form.points) point.position *= radii;
    return form;
}

Form Lathe(std::span<const Vec2> profile, Sweep sweep) {
    const bool isLoop = sweep.arc >= 360;
    Form form;
    std::vector<Row> rings;
    for (const Vec2 point : profile) {
        Row& ring = rings.emplace_back();
        for (int side = 0; side < sweep.sides + (isLoop ? 0 : 1); ++side) {
            // A full turn is shifted by half a step, so that four sides give corners at 45, 135,
            // 225 and 315 degrees and flat sides square to the axes. A partial arc is centred on z
            // instead: 180 degrees in four sides runs from -90 to 90 with five points.
            const float share = (static_cast<float>(side) + (isLoop ? 0.5f : 0)) / static_cast<float>(sweep.sides);
            const float angle = glm::radians(sweep.arc) * (share - (isLoop ? 0 : 0.5f));
            ring.push_back(AddPoint(form, {point.x * std::sin(angle), point.y, point.x * std::cos(angle)}));
        }
    }
    // The inside of an open or partial form can be seen, so it has no outward side to settle on.
    form.isTwoSided = sweep.isOpen || !isLoop;
    if (form.isTwoSided) {
        JoinRows(form, rings, isLoop);
    } else {
        CloseTube(form, rings);
    }
    return form;
}

Form Torus(float radius, float thickness, Sweep sweep) {
    // The section is a hexagon: its slanted corners lie 0.5 aside and 0.87 up, about one thickness
    // from the middle.
    const float side = thickness / 2, top = thickness * 0.87f;
    const Vec2 profile[] = {{radius + thickness, 0}, {radius + side, top},  {radius - side, top},
                            {radius - thickness, 0}, {radius - side, -top}, {radius + side, -top},
                            {radius + thickness, 0}};
    // The profile returns to its first point and needs no caps, so Lathe is told to leave it open.
    // That also skips its turning outwards, which is made up for below on a full ring.
    sweep.isOpen = true;
    Form form = Lathe(profile, sweep);
    form.isTwoSided = sweep.arc < 360;
    if (!form.isTwoSided) FaceOutwards(form);
    return form;
}

Form Limb(std::span<const LimbJoint> joints, int sides, int smooth) {
    const std::vector<LimbJoint> spine = Curved(joints, smooth);
    const size_t last = spine.size() - 1;
    Form form;
    std::vector<Row> rings;
    // The width stays as near to x as the spine allows, and is carried along it so that the limb never twists.
    Vec3 across(1, 0, 0);
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 here = spine[i].position;
        // The mean of the directions to the next point and from the previous one. At an end one of
        // them is zero and the other decides.
        const Vec3 ahead = DirectionOr(DirectionOr(spine[std::min(i + 1, last)].position - here, Vec3(0)) +
                                           DirectionOr(here - spine[i > 0 ? i - 1 : 0].position, Vec3(0)),
                                       {0, 1, 0});
        // A limb that starts out nearly along x leaves too little of x at right angles to it, so
        // its width is measured from z.
        if (i == 0 && std::abs(ahead.x) > 0.8f) across = {0, 0, 1};
        // Takes out the part that lies along the spine and carries the rest on to the next ring.
        across = DirectionOr(across - ahead * glm::dot(across, ahead), {ahead.y, ahead.z, ahead.x});
        const Vec3 over = glm::cross(ahead, across);

        const auto addRing = [&](Vec3 center, Vec2 radius) {
            Row& ring = rings.emplace_back();
            for (int side = 0; side < sides; ++side) {
                const float angle = 2 * PI * static_cast<float>(side) / static_cast<float>(sides);
                const Vec3 offset = across * radius.x * std::sin(angle) - over * radius.y * std::cos(angle);
                ring.push_back(AddPoint(form, center + offset, static_cast<float>(i) / static_cast<float>(last)));
            }
        };
        const Vec3 tip = ahead * std::min(spine[i].radius.x, spine[i].radius.y) * 0.5f;
        // A ring of no radius a little beyond the end closes the limb in a blunt point. It takes
        // the same place along the limb as the end itself.
        if (i == 0) addRing(here - tip, Vec2(0));
        addRing(here, spine[i].radius);
        if (i == last) addRing(here + tip, Vec2(0));
    }
    CloseTube(form, rings);
    return form;
}

Form Plate(std::span<const Vec2> outline, float depth, float bevel) {
    const std::vector<Vec2> rim = Anticlockwise(outline);
    const std::vector<Vec2> flat = Inset(rim, bevel);
    Form form;
    std::vector<Row> rings;
    const auto addRing = [&](const std::vector<Vec2>& points, float z) {
        Row& ring = rings.emplace_back();
        for (const Vec2 point : points) ring.push_back(AddPoint(form, {point, z}));
    };
    addRing(flat, -depth / 2);
    // With a bevel the full outline lies in the middle plane, between two smaller copies. Without
    // one the front and back rings alone make the edge.
    if (bevel > 0) addRing(rim, 0);
    addRing(flat, depth / 2);
    JoinRows(form, rings, true);
    // The rings list their points in the same order, so triangles worked out once on the rim serve
    // front and back. The back ones have two corners swapped to look the other way, and all share
    // one face number.
    for (const auto& [a, b, c] : Triangulate(rim)) {
        form.triangles.push_back({{rings.back()[a], rings.back()[b], rings.back()[c]}, form.faceCount});
        form.triangles.push_back({{rings.front()[a], rings.front()[c], rings.front()[b]}, form.faceCount});
    }
    ++form.faceCount;
    return form;
}

Form Fan(std::span<const Vec3> points) {
    Form form{.isTwoSided = true};
    // The first point is the hub, at 0 along the form, and the others are at 1. The fan does not
    // close: five points give three triangles.
    for (const Vec3 point : points) AddPoint(form, point, form.points.empty() ? 0 : 1);
    for (size_t i = 2; i < points.size(); ++i) AddFace(form, {0, i - 1, i});
    return form;
}

Form Cloth(std::span<const std::vector<Vec3>> rows) {
    Form form{.isTwoSided = true};
    std::vector<Row> grid;
    for (const std::vector<Vec3>& points : rows) {
        // Read before the row is added, so the first row is at 0 and the last at 1; five rows step
        // by 0.25.
        const float along = static_cast<float>(grid.size()) / static_cast<float>(rows.size() - 1);
        Row& row = grid.emplace_back();
        for (const Vec3 point : points) row.push_back(AddPoint(form, point, along));
    }
    JoinRows(form, grid, false);
    return form;
}

Form Sheet(Vec2 size, Vec2 cuts) {
    const int columns = static_cast<int>(cuts.x), rows = static_cast<int>(cuts.y);
    Form form;
    // The cuts count cells, so there is one more line of points each way: 4 by 3 cells take 20
    // points.
    std::vector<Row> grid(rows + 1);
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= columns; ++x) {
            grid[y].push_back(AddPoint(form, {(Vec2(x, y) / Vec2(columns, rows) - 0.5f) * size, 0}));
            // The border is pinned, leaving the inner points free.
            form.points.back().isPinned = x == 0 || y == 0 || x == columns || y == rows;
        }
    }
    JoinRows(form, grid, false);
    return form;
}

Form Bricks(Vec2 size, Vec2 cuts, float depth, float bevel, uint32_t seed) {
    const int columns = static_cast<int>(cuts.x), rows = static_cast<int>(cuts.y);
    const Vec2 stone = size / Vec2(columns, rows);
    Dice dice(seed);
    Form form;
    for (int row = 0; row < rows; ++row) {
        const float bottom = stone.y * static_cast<float>(row) - size.y / 2;
        // Every other course starts and ends with half a stone.
        const int count = columns + row % 2;
        float left = -size.x / 2;
        for (int i = 1; i <= count; ++i) {
            // With four columns an odd row has five stones, with joints near 0.5, 1.5, 2.5 and 3.5
            // stone widths, each moved a little at random.
            const float joint = static_cast<float>(i) - (row % 2 ? 0.5f : 0) + 0.16f * dice.Signed();
            // The last stone ends exactly at the edge, whatever its joint came to.
            const float right = i == count ? size.x / 2 : stone.x * joint - size.x / 2;
            AddStone(form, {{left, bottom}, {right, bottom + stone.y}}, depth, bevel, dice);
            // The next stone starts at this joint, so the bases meet without a gap.
            left = right;
        }
    }
    return form;
}

}  // namespace cinder::forms
