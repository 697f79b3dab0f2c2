/*
 * Paints an image as a plain rectangle, a whole sprite or nine sliced pieces. Paint chooses the
 * way; sprite pieces then pass through DrawPart, which trims them to the ink that the atlas kept,
 * and everything ends in Brush::Draw, which adds the colour and cuts off what the fill has not
 * reached. A Brush only refers to the painter, image and rectangle, so it must not outlive the
 * Paint call.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/base/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/painter.h"

namespace cinder {
namespace {

// Draws the pieces of one image, leaving out what its fill has not reached.
class Brush {
public:
    Brush(Painter& painter, const Image& image, const Rect& rect) : _painter(painter), _image(image), _rect(rect) {}

    void DrawPlain() const {
        // Both edges of a thin rule can snap to the same place. It is then given four times its
        // true thickness, up to one pixel: 0.1 of a pixel becomes 0.4, and 0.25 or more becomes a
        // whole one.
        Rect snapped{_painter.Snap(_rect.min), _painter.Snap(_rect.max)};
        // A thin rule must not fall between two pixels.
        snapped.max = glm::max(snapped.max, snapped.min + glm::min(_rect.Size() * 4.f, 1 / Screen::PixelsPerUnit()));
        Draw({.rect = snapped});
    }

    void DrawWhole(const Sprite& sprite, const SpriteInfo& info) const {
        // A sprite of 100 by 50 in a rectangle of 200 by 200 has scales 2 and 4: Contain takes 2
        // and gives 200 by 100, Cover takes 4 and gives 400 by 200, of which the middle half is
        // shown.
        Vec2 scale = _rect.Size() / info.size;
        if (_image.Fit == ImageFit::Contain) scale = Vec2(std::min(scale.x, scale.y));
        if (_image.Fit == ImageFit::Cover) scale = Vec2(std::max(scale.x, scale.y));
        const Vec2 size = info.size * scale;
        const Rect whole{_rect.Center() - size / 2.f, _rect.Center() + size / 2.f};
        const Rect shown = Intersection(whole, _rect);

        const Patch& patch = _painter.SpritePatch(sprite, std::max(scale.x, scale.y));
        const Rect part{(shown.min - whole.min) / size, (shown.max - whole.min) / size};
        DrawPart(patch, part, shown, patch.coverage);
    }

    void DrawSliced(const Sprite& sprite, const SpriteInfo& info) const {
        const Vec2 lowBorder(info.border.x, info.border.y);
        const Vec2 highBorder(info.border.z, info.border.w);
        const Vec2 low = _rect.min - Vec2(info.outset.x, info.outset.y);
        const Vec2 high = _rect.max + Vec2(info.outset.z, info.outset.w);
        // Tested on the box widened by the outsets, which can show while the rectangle itself does
        // not.
        if (!_painter.Shows({low, high})) return;

        // Borders too wide for the box shrink in proportion: 30 and 30 in a width of 40 become 20
        // each, with no middle. The floor of 1 avoids dividing by zero when there are no borders.
        const Vec2 squeeze = glm::min((high - low) / glm::max(lowBorder + highBorder, 1.f), 1.f);
        const Vec2 to[] = {_painter.Snap(low), _painter.Snap(low + lowBorder * squeeze),
                           _painter.Snap(high - highBorder * squeeze), _painter.Snap(high)};
        const Patch& patch = _painter.SpritePatch(sprite, 1);
        // The middle stays half a texel clear of the borders, or stretching would smear them into it.
        const Vec2 inner[] = {lowBorder / info.size, 1.f - highBorder / info.size};
        // Held to a third of the middle, so that a very narrow middle cannot turn inside out.
        const Vec2 gap = glm::min(patch.texel / 2.f, (inner[1] - inner[0]) / 3.f);
        const Rect from[] = {{Vec2(0), inner[0]}, {inner[0] + gap, inner[1] - gap}, {inner[1], Vec2(1)}};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Coverage was measured for the middle alone, so the eight pieces around it count
                // as partial.
                DrawPart(patch, {{from[x].min.x, from[y].min.y}, {from[x].max.x, from[y].max.y}},
                         {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}},
                         x == 1 && y == 1 ? patch.coverage : Coverage::Partial);
            }
        }
    }

private:
    // Each corner is moved relative to its counterpart: 0.25 to 0.5 of 0 to 1, mapped to 10 to 30,
    // gives 15 to 20. A uv that falls as y rises just makes the scale negative.
    static Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
        const Vec2 scale = to.Size() / from.Size();
        return {to.min + (rect.min - from.min) * scale, to.max + (rect.max - from.max) * scale};
    }

    // Stretches `part` of a sprite, in shares of its size, over `target`.
    void DrawPart(const Patch& patch, const Rect& part, const Rect& target, Coverage coverage) const {
        // A border of no width ends here, before Remap would divide by its size.
        const Rect inked = Intersection(part, patch.area);
        if (!patch.texture || coverage == Coverage::Clear || inked.Size().x <= 0 || inked.Size().y <= 0) return;
        Draw({.rect = Remap(inked, part, target),
              .texture = patch.texture,
              .uv = Remap(inked, patch.area, patch.uv),
              .isOpaque = coverage == Coverage::Opaque});
    }

    void Draw(Quad quad) const {
        quad.color = _image.Color;
        quad.isAdditive = _image.IsAdditive;
        const float amount = _image.FillAmount;
        if (amount >= 1) return _painter.Draw(quad);

        const Vec2 reach = _rect.Size() * amount;
        const auto drawUpTo = [&](HalfPlane edge) { _painter.Draw(quad, {&edge, 1}); };
        switch (_image.FillDirection) {
            // A half plane keeps the points whose product with the normal is at most the limit.
            // For x from 100 to 300 and a quarter filled, Right keeps x up to 150, and Left, with
            // the limit -250, keeps x from 250.
            case FillDirection::Right: return drawUpTo({{1, 0}, _rect.min.x + reach.x});
            case FillDirection::Left: return drawUpTo({{-1, 0}, reach.x - _rect.max.x});
            case FillDirection::Up: return drawUpTo({{0, 1}, _rect.min.y + reach.y});
            case FillDirection::Down: return drawUpTo({{0, -1}, reach.y - _rect.max.y});
            case FillDirection::Radial:
                // Two half planes can bound no more than half a turn, so 0.75 is drawn as 0 to 0.5
                // and then 0.5 to 0.75.
                DrawSector(quad, 0, std::min(amount, 0.5f));
                if (amount > 0.5f) DrawSector(quad, 0.5f, amount);
        }
    }

    // In turns clockwise from the top; half a turn at most.
    void DrawSector(const Quad& quad, float start, float end) const {
        const auto edge = [&](float turns, float side) {
            const float angle = turns * 2 * std::numbers::pi_v<float>;
            // The normal points clockwise; a side of -1 keeps what lies past the edge, 1 what
            // comes before it.
            const Vec2 normal = Vec2(std::cos(angle), -std::sin(angle)) * side;
            return HalfPlane{normal, glm::dot(normal, _rect.Center())};
        };
        const HalfPlane edges[] = {edge(start, -1), edge(end, 1)};
        _painter.Draw(quad, edges);
    }

    Painter& _painter;
    const Image& _image;
    const Rect& _rect;
};

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect) {
    // Written as a negation so that a fill that is not a number also draws nothing.
    if (!(FillAmount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    const Button* button = GetComponent<Button>();
    const cinder::Sprite& sprite = button ? button->Face(Sprite) : Sprite;
    const Brush brush(painter, *this, rect);
    if (!sprite) return brush.DrawPlain();

    const SpriteInfo& info = DescribeSprite(sprite);
    if (info.IsSliced()) return brush.DrawSliced(sprite, info);
    if (painter.Shows(rect)) brush.DrawWhole(sprite, info);
}

}  // namespace cinder
