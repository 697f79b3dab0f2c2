/*
 * Turns each quad into a polygon in screen coordinates and appends it to one list of vertices and
 * indices, which batches divide by texture and blending. Begin empties the lists and reads the
 * screen, SetState must precede the drawing of each object, and Finish uploads everything once and
 * draws the batches in order. That order alone decides what lies on top. Colours are stored
 * multiplied by their alpha, so ordinary and additive quads can share a batch.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/vector_int4.hpp>
#include <glm/geometric.hpp>

#include "engine/base/screen.h"

namespace cinder {
namespace {

// The locations follow the order of the buffer's attributes in the constructor. Positions from 0
// to screenSize become -1 to 1; the tint is flat because all corners of a quad have the same one.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 place;
flat out vec4 tint;
void main() {
    place = uv;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view TEXTURED_SHADER = R"(
uniform sampler2D picture;
in vec2 place;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, place) * tint; })";

constexpr std::string_view PLAIN_SHADER = R"(
flat in vec4 tint;
out vec4 result;
void main() { result = tint; })";

// From this share of the screen on, a cheaper way of filling is worth a draw call of its own.
constexpr float LARGE_SHARE = 0.06f;
// Smaller pictures are made at twice the size, which keeps them sharp between pixels.
constexpr float SMALL_PIXELS = 64;
constexpr float LARGEST_GLYPH_PIXELS = 400;

// A quad after its cuts: each adds one corner at most.
struct Polygon {
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    // Four corners to begin with and four more from the clip leave room for four cuts by the
    // caller; Add drops any corner beyond that.
    std::array<Corner, 12> corners;
    size_t count = 0;

    void Add(Corner corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    void Cut(HalfPlane plane) {
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count; ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            const float fromBeyond = glm::dot(plane.normal, from.position) - plane.limit;
            const float toBeyond = glm::dot(plane.normal, to.position) - plane.limit;
            if (fromBeyond <= 0) Add(from);
            // Both ends lie on the same side, or one lies exactly on the line and is kept as a
            // corner itself, so no crossing is added. Otherwise the distances give its place: from
            // -1 to 3 it is at -1 / -4 = 0.25 of the edge.
            if (fromBeyond * toBeyond >= 0) continue;
            const float share = fromBeyond / (fromBeyond - toBeyond);
            Add({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)});
        }
    }

    void CutTo(const Rect& rect) {
        Cut({{-1, 0}, -rect.min.x});
        Cut({{0, -1}, -rect.min.y});
        Cut({{1, 0}, rect.max.x});
        Cut({{0, 1}, rect.max.y});
    }
};

bool IsEmpty(const Rect& rect) {
    // Intersection of rectangles that lie apart has its min above its max, which counts as empty
    // here.
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

// An object that grows or shrinks passes through a few sizes of its pictures, not a new one each frame.
float SteppedScale(float scale) {
    if (scale > 0.72f && scale < 1.15f) return 1;
    // Steps by the square root of 2, rounded up, so that pictures are shrunk rather than enlarged:
    // 1.3 becomes 1.41 and 1.5 becomes 2. The clamp also keeps zero away from the logarithm.
    return std::exp2(std::ceil(2 * std::log2(std::clamp(scale, 0.35f, 8.0f))) / 2);
}

int SteppedPixels(float pixels) {
    const auto whole = static_cast<unsigned>(std::clamp(std::round(pixels), 2.0f, 4096.0f));
    // The step is a sixteenth of the power of two at or below the size: 101 has a step of 4 and
    // becomes 104. Below 32 every whole size is kept.
    const unsigned step = std::max(1u, std::bit_floor(whole) / 16);
    return static_cast<int>((whole + step - 1) / step * step);
}

std::array<uint8_t, 4> Premultiplied(Color color, bool isAdditive) {
    const float alpha = std::min(color.a, 1.0f);
    const auto byte = [alpha](float value) {
        return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * alpha * 255 + 0.5f);
    };
    // An alpha of 0 leaves the background whole under the blend function in Finish, so the colour
    // is simply added. Otherwise byte(1) yields the alpha itself.
    return {byte(color.r), byte(color.g), byte(color.b), byte(isAdditive ? 0 : 1)};
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Painter::Painter()
    : _texturedShader(VERTEX_SHADER, TEXTURED_SHADER),
      _plainShader(VERTEX_SHADER, PLAIN_SHADER),
      _buffer(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {}

void Painter::Begin() {
    Discard();
    _atlas.BeginFrame();
    _pixelsPerUnit = Screen::PixelsPerUnit();
    _screenSize = Screen::Size();
}

void Painter::Discard() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void Painter::SetState(const State& state) {
    _state = state;
    // The longer axis decides, so an object squeezed in one direction stays sharp in the other.
    const float scale = std::max(glm::length(state.placement.xAxis), glm::length(state.placement.yAxis));
    _density = _pixelsPerUnit * SteppedScale(scale);
}

bool Painter::Shows(const Rect& rect) const {
    return !IsEmpty(Intersection(_state.placement.BoundsOf(rect), _state.clip));
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!_state.placement.IsOnlyMoved()) return point;
    const Vec2 origin = _state.placement.origin;
    // Rounds on the screen, then goes back to the object's coordinates. The bit above a half sends
    // points that fall just short of the middle of a pixel through rounding errors the same way as
    // the middle.
    return glm::floor((origin + point) * _pixelsPerUnit + 0.501f) / _pixelsPerUnit - origin;
}

const Patch& Painter::SpritePatch(const Sprite& sprite, float magnification) {
    const SpriteInfo& info = DescribeSprite(sprite);
    const float shown = std::max(info.size.x, info.size.y) * magnification * _density;
    // Sliced sprites get the very size they are shown at, others a stepped one: 40 pixels are
    // doubled to 80. Neither exceeds the sprite's resolution.
    const int pixels = info.IsSliced() ? std::max(2, static_cast<int>(std::lround(shown)))
                                       : SteppedPixels(shown <= SMALL_PIXELS ? shown * 2 : shown);
    return _atlas.SpritePatch(sprite, std::min(pixels, info.resolution));
}

void Painter::DrawGlyph(char32_t code, Vec2 pen, float size, float outline, Color color) {
    if (size <= 0) return;
    const float shown = size * _density;
    const int pixels = SteppedPixels(std::min(shown <= SMALL_PIXELS / 2 ? shown * 2 : shown, LARGEST_GLYPH_PIXELS));
    // Canvas units for each pixel of the picture, which brings any stepped size back to `size`. At
    // 20 units and a density of 1 the picture has 40 pixels and a unit is 0.5, so an outline of 1
    // takes 2 pixels.
    const float unit = size / static_cast<float>(pixels);
    const Patch& patch = _atlas.GlyphPatch(code, pixels, static_cast<int>(std::ceil(outline / unit - 0.01f)));
    if (!patch.texture) return;
    Draw({{pen + patch.area.min * unit, pen + patch.area.max * unit}, color, patch.texture, patch.uv, false});
}

void Painter::Draw(const Quad& quad, std::span<const HalfPlane> cuts) {
    const Color color = quad.color * _state.tint;
    const Placement& placement = _state.placement;
    const Rect bounds = placement.BoundsOf(quad.rect);
    const Rect covered = Intersection(bounds, _state.clip);
    if (color.a < 0.5f / 255 || IsEmpty(quad.rect) || IsEmpty(covered)) return;

    const bool isOpaque = quad.isOpaque && !quad.isAdditive && color.a >= 1;
    const bool fillsScreen = covered.Size().x >= _screenSize.x - 0.01f && covered.Size().y >= _screenSize.y - 0.01f;
    // Such a quad hides all that was collected before it, so that is dropped. A turned or cut quad
    // may leave corners of the screen free although its bounds cover them. This must come before
    // ChooseBatch, which notes the current index count.
    if (isOpaque && fillsScreen && cuts.empty() && placement.IsOnlyMoved()) Discard();
    ChooseBatch(quad, covered, isOpaque);

    const Rect& rect = quad.rect;
    const Rect uv = quad.texture ? quad.uv : Rect{Atlas::WHITE, Atlas::WHITE};
    Polygon polygon;
    polygon.Add({rect.min, uv.min});
    polygon.Add({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}});
    polygon.Add({rect.max, uv.max});
    polygon.Add({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}});
    // Cuts are in the object's coordinates and the clip in the screen's, so they go before and
    // after the conversion.
    for (const HalfPlane& cut : cuts) polygon.Cut(cut);
    for (size_t i = 0; i < polygon.count; ++i) {
        polygon.corners[i].position = placement.ToScreen(polygon.corners[i].position);
    }
    if (covered != bounds) polygon.CutTo(_state.clip);

    const auto first = static_cast<uint32_t>(_vertices.size());
    const std::array<uint8_t, 4> bytes = Premultiplied(color, quad.isAdditive);
    for (uint32_t i = 0; i < polygon.count; ++i) {
        _vertices.push_back({polygon.corners[i].position, polygon.corners[i].uv, bytes});
        // A fan around the first corner, which works because cutting keeps the polygon convex.
        if (i >= 2) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
}

void Painter::ChooseBatch(const Quad& quad, const Rect& covered, bool isOpaque) {
    const bool isLarge = covered.Size().x * covered.Size().y > LARGE_SHARE * _screenSize.x * _screenSize.y;
    // Only large opaque quads turn blending off. Small ones stay with the blended quads around
    // them, where an alpha of 1 gives the same pixels.
    Batch wanted{quad.texture, !(isLarge && isOpaque), _indices.size()};
    if (!_batches.empty()) {
        const Batch& last = _batches.back();
        // A small plain quad joins the batch before it if that uses a shared atlas texture, as its
        // uv already points at Atlas::WHITE.
        const bool borrowsWhite = !quad.texture && !isLarge && last.texture && Atlas::IsShared(*last.texture);
        if (borrowsWhite) wanted.texture = last.texture;
        if (last.texture == wanted.texture && last.blends == wanted.blends) return;
    }
    _batches.push_back(wanted);
}

void Painter::Finish() {
    if (_indices.empty()) return;
    const Rect viewport = Screen::Viewport();
    const glm::ivec4 box(viewport.min, viewport.Size());
    glViewport(box.x, box.y, box.z, box.w);
    glDisable(GL_DEPTH_TEST);
    // A negative scale reverses the winding of a quad, which culling could then remove.
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Shader* shader : {&_texturedShader, &_plainShader}) {
        shader->Use();
        shader->Set("screenSize", _screenSize);
    }
    _buffer.Upload(_vertices, _indices);

    for (size_t i = 0; i < _batches.size(); ++i) {
        const Batch& batch = _batches[i];
        const size_t end = i + 1 < _batches.size() ? _batches[i + 1].firstIndex : _indices.size();
        (batch.texture ? _texturedShader : _plainShader).Use();
        if (batch.texture) batch.texture->Bind();
        batch.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        _buffer.Draw(batch.firstIndex, end - batch.firstIndex);
    }
    glDisable(GL_BLEND);
}

}  // namespace cinder
