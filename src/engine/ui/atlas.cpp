/*
 * Turns sprites and glyphs into patches of texture, rasterizing each size once and then answering
 * from a map. Add does the work that both share: it finds the inked part, cuts it out with a
 * border and uploads it, to a shelf on a shared page or, when large, to a texture of its own.
 * BeginFrame may drop all textures and maps at once, so a patch must be fetched anew in each
 * frame.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"

namespace cinder {
namespace {

constexpr int LARGEST_SHARED_AREA = 360 * 360;
// Just under a page: pictures scattered over two pages would cost a draw call at every change.
constexpr int SPARE_TEXELS = Atlas::PAGE_SIZE * Atlas::PAGE_SIZE - 1;
constexpr int SHELF_STEP = 8;

// Pixels from the top left; the far sides are not included.
struct Box {
    int left, top, right, bottom;
};

// What is not transparent, and a pixel around it for the filter to fade into.
std::optional<Box> FindInk(const Bitmap& bitmap) {
    // Starts inside out, so that the first inked row sets all four sides; a top still equal to the
    // height afterwards means that no row had ink.
    Box ink{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* alphas = bitmap.pixels.data() + y * bitmap.width * 4 + 3;
        int first = 0;
        int last = bitmap.width - 1;
        while (first <= last && alphas[first * 4] == 0) ++first;
        while (last > first && alphas[last * 4] == 0) --last;
        if (first <= last) ink = {std::min(ink.left, first), std::min(ink.top, y), std::max(ink.right, last), y};
    }
    if (ink.top == bitmap.height) return std::nullopt;
    // The far sides so far name the last inked pixel, so 1 of the 2 makes them exclusive and the
    // other is the margin: ink in columns 5 to 9 of 20 gives 4 to 11.
    return Box{std::max(ink.left - 1, 0), std::max(ink.top - 1, 0), std::min(ink.right + 2, bitmap.width),
               std::min(ink.bottom + 2, bitmap.height)};
}

Coverage CoverageOf(const Bitmap& bitmap, Box box) {
    // Borders that meet leave no middle, and no first pixel to compare the others with.
    if (box.left >= box.right || box.top >= box.bottom) return Coverage::Partial;
    const uint8_t alpha = bitmap.At(box.left, box.top)[3];
    if (alpha != 0 && alpha != 255) return Coverage::Partial;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (bitmap.At(x, y)[3] != alpha) return Coverage::Partial;
        }
    }
    return alpha == 0 ? Coverage::Clear : Coverage::Opaque;
}

// The box, premultiplied, with its edge repeated once all round so that no neighbour bleeds into it.
Bitmap CutOut(const Bitmap& bitmap, Box box) {
    Bitmap cut{box.right - box.left + 2, box.bottom - box.top + 2};
    cut.pixels.resize(static_cast<size_t>(cut.width) * cut.height * 4);
    uint8_t* to = cut.pixels.data();
    for (int y = box.top - 1; y <= box.bottom; ++y) {
        const uint8_t* row = bitmap.At(0, std::clamp(y, box.top, box.bottom - 1));
        for (int x = box.left - 1; x <= box.right; ++x, to += 4) {
            // The comparisons count as 0 or 1 and pull the two outer columns back inside: for a
            // box from 4 to 11, x = 3 reads column 4 and x = 11 reads column 10.
            const uint8_t* from = row + (x + (x < box.left) - (x == box.right)) * 4;
            for (int i = 0; i < 3; ++i) to[i] = static_cast<uint8_t>((from[i] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return cut;
}

}  // namespace

void Atlas::BeginFrame() {
    // The baseline is what the atlas holds once a frame has drawn something. As the spare is one
    // texel short of a page, one more shared page is enough to empty the atlas, which also returns
    // the baseline to 0.
    if (_texelsOfFirstFrame == 0) _texelsOfFirstFrame = _texels;
    if (_texels > _texelsOfFirstFrame + SPARE_TEXELS) *this = {};
}

const Patch& Atlas::SpritePatch(const Sprite& sprite, int pixels) {
    std::map<int, Patch>& sizes = _sprites[sprite.Name()];
    const auto found = sizes.find(pixels);
    return found != sizes.end() ? found->second : sizes[pixels] = AddSprite(sprite, pixels);
}

const Patch& Atlas::GlyphPatch(char32_t code, int pixels, int outline) {
    // The code fills the upper 32 bits, the size the next 16 and the outline the last 16, so keys
    // stay distinct while size and outline are both from 0 to 65535.
    const uint64_t key = uint64_t{code} << 32 | static_cast<uint32_t>(pixels << 16 | outline);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const GlyphBitmap glyph = RasterizeGlyph(code, pixels, outline);
    Patch patch = Add(glyph.bitmap);
    // The pen is given downward from the top, but the area runs upward from the bottom: in a
    // bitmap 20 high, a pen 15 down is 5 up.
    const Vec2 pen(glyph.pen.x, static_cast<float>(glyph.bitmap.height) - glyph.pen.y);
    patch.area = {patch.area.min - pen, patch.area.max - pen};
    return _glyphs[key] = patch;
}

Patch Atlas::AddSprite(const Sprite& sprite, int pixels) {
    const Bitmap bitmap = RasterizeSprite(sprite, pixels);
    const SpriteInfo& info = DescribeSprite(sprite);
    const float scale = static_cast<float>(pixels) / std::max(info.size.x, info.size.y);
    const auto inPixels = [scale](float length) { return static_cast<int>(std::ceil(length * scale)); };

    // The bitmap's sides are rounded up, which leaves part of a pixel empty at the right or the bottom.
    const Vec2 drawn = info.size * scale;
    // The spare part of a pixel at the bottom lifts the sprite's true corner: 99.5 pixels drawn in
    // a bitmap 100 high begin at 0.5.
    const Vec2 lowerLeft(0, static_cast<float>(bitmap.height) - drawn.y);
    Patch patch = Add(bitmap);
    patch.area = {(patch.area.min - lowerLeft) / drawn, (patch.area.max - lowerLeft) / drawn};
    patch.texel = 1.0f / drawn;
    patch.coverage =
        CoverageOf(bitmap, {inPixels(info.border.x), inPixels(info.border.w), bitmap.width - inPixels(info.border.z),
                            bitmap.height - inPixels(info.border.y)});
    return patch;
}

Patch Atlas::Add(const Bitmap& bitmap) {
    const std::optional<Box> ink = FindInk(bitmap);
    if (!ink) return {};
    const Bitmap cut = CutOut(bitmap, *ink);

    // Stands in for a shelf when the picture has a texture to itself, so that one path below
    // places and uploads both kinds.
    Shelf own{};
    const bool isLarge = cut.width * cut.height > LARGEST_SHARED_AREA;
    if (isLarge) own.page = &AddTexture(cut.width, cut.height);
    Shelf& shelf = isLarge ? own : ShelfFor(cut.width, cut.height);
    const int left = std::exchange(shelf.used, shelf.used + cut.width);
    shelf.page->Update(left, shelf.top, cut.width, cut.height, cut.pixels.data());

    const Vec2 pageSize(shelf.page->Width(), shelf.page->Height());
    // Bitmap rows run downward, so the area's y is flipped and the lower left takes the larger v.
    // The uv leaves out the repeated edge, one texel on each side.
    return {
        shelf.page,
        {{ink->left, bitmap.height - ink->bottom}, {ink->right, bitmap.height - ink->top}},
        {Vec2(left + 1, shelf.top + cut.height - 1) / pageSize, Vec2(left + cut.width - 1, shelf.top + 1) / pageSize}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Rounding lets pictures of nearly equal height share a shelf: 33 becomes 40, which accepts
    // shelves from 40 to 53 high.
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height + height / 3;
        if (suits && shelf.used + width <= PAGE_SIZE) return shelf;
    }
    if (_shelves.empty() || _shelves.back().top + _shelves.back().height + height > PAGE_SIZE) {
        const std::vector<uint8_t> white(2 * 2 * 4, 255);
        // The white texels get a shelf of their own, which no picture joins, as rounded heights
        // are at least 8.
        _shelves.push_back({&AddTexture(PAGE_SIZE, PAGE_SIZE), 0, 2, 2});
        _shelves.back().page->Update(0, 0, 2, 2, white.data());
    }
    const Shelf last = _shelves.back();
    return _shelves.emplace_back(Shelf{last.page, last.top + last.height, height, 0});
}

Texture& Atlas::AddTexture(int width, int height) {
    _texels += width * height;
    // A deque that grows at its end moves no element, so the texture pointers in shelves and
    // patches stay valid.
    return _textures.emplace_back(width, height, Texture::Format::Rgba);
}

}  // namespace cinder
