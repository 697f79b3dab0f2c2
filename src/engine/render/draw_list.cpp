/*
 * Collects a picture's triangles in one vertex array, with batches that each cover an unbroken run
 * of it. Use opens a batch or carries on with the last one, and what is added goes to that last
 * batch, so a call to Use has to come first. Facets are culled, transformed and recoloured here,
 * while quads arrive already placed.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/patterns.h"

namespace cinder {
namespace {

uint8_t ToByte(float share) {
    // Adding 0.5 rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps colours
    // outside 0..1 from overflowing the byte.
    return static_cast<uint8_t>(std::clamp(share * 255 + 0.5f, 0.0f, 255.0f));
}

WorldVertex::Bytes Pack(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// With no opacity left, a premultiplied colour adds to what is behind it.
Color Premultiplied(Color color, bool isAdditive) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, isAdditive ? 0 : color.a};
}

Vec2 PlainWhite() {
    // Triangles with nothing but a vertex colour take this one point of the stamps, so they need
    // no texture of their own.
    return PlaceOfStamp(Stamp::Square).Center();
}

}  // namespace

void DrawList::Clear() {
    _vertices.clear();
    _batches.clear();
}

void DrawList::Use(const Material& material) {
    // Compares with the last batch alone, so going back to an earlier material starts a new one.
    // Callers save draw calls by adding things of one material together.
    if (_batches.empty() || _batches.back().material != material) _batches.push_back({material, _vertices.size(), 0});
}

void DrawList::AddFacets(std::span<const Facet> facets, const Placement& placement, Vec3 eye) {
    const auto& [matrix, tint, flash, isSideHidden] = placement;
    // A matrix that flattens the mesh, such as one with a scale of 0, has no inverse.
    if (glm::determinant(matrix) == 0) return;
    const glm::mat4 inverse = glm::inverse(matrix);
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::mat3(inverse));
    // With the eye brought into the mesh's space, hidden facets are dropped before any of their
    // corners are transformed.
    const Vec3 localEye = inverse * Vec4(eye, 1);
    const Vec2 white = PlainWhite();
    Batch& batch = _batches.back();
    const bool isLit = batch.material.isLit;

    for (const Facet& facet : facets) {
        if (facet.wallSide >= 0 && isSideHidden[facet.wallSide]) continue;
        if (glm::dot(facet.normal, localEye - facet.corners[0].position) <= 0) continue;
        const Vec3 normal = glm::normalize(normalMatrix * facet.normal) * 0.5f + 0.5f;
        const auto normalAndGlow = Pack({normal.x, normal.y, normal.z, isLit ? std::max(facet.glow, flash.a) : 0});
        for (const Facet::Corner& corner : facet.corners) {
            Color color = corner.color * tint;
            // Moves the colour towards the flash by its strength but keeps the corner's own
            // opacity.
            if (flash.a > 0) color = Lerp(color, flash.WithAlpha(color.a), flash.a);
            _vertices.push_back({matrix * Vec4(corner.position, 1), isLit ? corner.uv : white,
                                 Pack(isLit ? color : Premultiplied(color, true)), normalAndGlow});
        }
    }
    // Holds because this batch is the last one, so all vertices from its first to the end are its
    // own.
    batch.count = _vertices.size() - batch.first;
}

void DrawList::AddQuad(const Quad& quad) {
    const auto& [center, right, up, uv, color, isAdditive] = quad;
    const WorldVertex::Bytes bytes = Pack(Premultiplied(color, isAdditive));
    AddCorners({{{center - right - up, uv.min, bytes},
                 {center + right - up, {uv.max.x, uv.min.y}, bytes},
                 {center + right + up, uv.max, bytes},
                 {center - right + up, {uv.min.x, uv.max.y}, bytes}}});
}

void DrawList::AddSky(const Gradient& colors, const View& view) {
    constexpr int SIDES = 18;
    constexpr int BANDS = 12;
    // The gradient is spent by this many degrees above the horizon, which is about as high as a camera looks.
    constexpr float SPAN = 60;
    // Side 18 comes round to side 0, and band 12 is the zenith, where the quads narrow to
    // triangles. Band 8 lies at 60 degrees and is the first to reach the gradient's end.
    const auto corner = [&](int side, int band) -> WorldVertex {
        const float yaw = glm::radians(360.0f * static_cast<float>(side) / SIDES);
        const float degrees = 90.0f * static_cast<float>(band) / BANDS;
        const float pitch = glm::radians(degrees);
        const Vec3 direction(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
        return {view.eye + direction * view.range, PlainWhite(), Pack(colors.At(degrees / SPAN)), {0, 0, 0, 255}};
    };
    for (int band = 0; band < BANDS; ++band) {
        for (int side = 0; side < SIDES; ++side) {
            AddCorners(
                {corner(side, band), corner(side + 1, band), corner(side + 1, band + 1), corner(side, band + 1)});
        }
    }
}

void DrawList::AddCorners(const std::array<WorldVertex, 4>& corners) {
    // Two triangles along the diagonal from 0 to 2, so the corners must be given in order round
    // the edge.
    for (const int index : {0, 1, 2, 0, 2, 3}) _vertices.push_back(corners[index]);
    _batches.back().count += 6;
}

}  // namespace cinder
