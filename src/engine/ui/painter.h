#pragma once

#include "engine/base/color.h"
#include "engine/ui/atlas.h"
#include "engine/ui/placement.h"

namespace cinder {

// Keeps the points p for which dot(normal, p) <= limit.
struct HalfPlane {
    Vec2 normal;
    float limit;
};

struct Quad {
    Rect rect;
    Color color;
    const Texture* texture = nullptr;  // null for a plain colour
    Rect uv;
    bool isOpaque = true;  // before the colour is applied
    bool isAdditive = false;
};

// Collects a frame's quads, cut to their clips, and draws them in as few calls as it can.
class Painter {
public:
    // What an object passes on to its graphics and its children.
    struct State {
        Placement placement;
        Color tint;
        Rect clip;  // on the screen
    };

    Painter();

    void Begin();
    void Finish();
    void SetState(const State& state);

    // All of these work in the coordinates of the object that is being drawn.
    bool Shows(const Rect& rect) const;
    // The nearest corner of a pixel, unless the object is scaled or turned.
    Vec2 Snap(Vec2 point) const;
    // `magnification` is canvas units for each unit of the sprite.
    const Patch& SpritePatch(const Sprite& sprite, float magnification);
    void DrawGlyph(char32_t code, Vec2 pen, float size, float outline, Color color);
    void Draw(const Quad& quad, std::span<const HalfPlane> cuts = {});

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };
    struct Batch {
        const Texture* texture;
        bool blends;
        size_t firstIndex;
    };

    void ChooseBatch(const Quad& quad, const Rect& covered, bool isOpaque);
    void Discard();

    Atlas _atlas;
    Shader _texturedShader;
    Shader _plainShader;
    TriangleBuffer _buffer;

    State _state;
    float _pixelsPerUnit = 1;
    float _density = 1;  // the pixels that a unit of this object's pictures gets
    Vec2 _screenSize{0};

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
};

Rect Intersection(const Rect& a, const Rect& b);

}  // namespace cinder
