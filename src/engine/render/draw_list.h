#pragma once

#include "engine/base/asset.h"
#include "engine/render/geometry.h"
#include "engine/render/gradient.h"
#include "engine/render/view.h"

namespace cinder {

struct WorldVertex {
    using Bytes = std::array<uint8_t, 4>;

    Vec3 position;
    Vec2 uv;
    // Premultiplied where it is unlit.
    Bytes color;
    // The normal, mapped to 0..1, and the glow. Where it is unlit, glow means that fog does not touch it.
    Bytes normalAndGlow;
};

// All that must be the same within one draw call.
struct Material {
    // In the order in which they are drawn.
    enum class Layer { Solid, Ground, Sky, Shadows, Blended, Front };

    Layer layer;
    bool isLit;
    Surface surface = Surface::None;  // when lit
    Sprite sprite;                    // when unlit; without one, the stamps

    bool operator==(const Material&) const = default;
};

// One picture's triangles in world space, in runs that each take a draw call.
//
// Everything is transformed anew for each picture. With what is out of sight or faces away left out, that is cheaper
// on a software rasteriser than drawing prepared buffers, and walls and moving parts alike share a few draw calls.
class DrawList {
public:
    struct Batch {
        Material material;
        size_t first;
        size_t count;
    };

    // A rectangle of a picture, by its middle and the vectors from there to its right and upper edges.
    struct Quad {
        Vec3 center;
        Vec3 right;
        Vec3 up;
        Rect uv;
        Color color;
        bool isAdditive;
    };

    // How the facets of one mesh are placed and recoloured.
    struct Placement {
        glm::mat4 matrix;
        Color tint;
        // Its opacity is the flash's strength.
        Color flash;
        // Of a wall.
        std::array<bool, WALL_SIDES.size()> isSideHidden{};
    };

    const std::vector<WorldVertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

    void Clear();
    // What is added from here on is drawn with that material.
    void Use(const Material& material);
    // Leaves out those that face away from `eye`.
    void AddFacets(std::span<const Facet> facets, const Placement& placement, Vec3 eye);
    void AddQuad(const Quad& quad);
    // A dome round the eye, at the end of the view's range.
    void AddSky(const Gradient& colors, const View& view);

private:
    void AddCorners(const std::array<WorldVertex, 4>& corners);

    std::vector<WorldVertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace cinder
