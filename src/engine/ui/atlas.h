#pragma once

#include <deque>
#include <map>

#include "engine/base/string_map.h"
#include "engine/render/gl.h"
#include "engine/render/sprite_raster.h"

namespace cinder {

// Knowing this of a large area saves filling it, or blending it.
enum class Coverage { Clear, Partial, Opaque };

// A picture in a texture, without its transparent margins.
struct Patch {
    const Texture* texture = nullptr;  // null when nothing is left
    // What is left: of a sprite as shares of its size, of a glyph in pixels from the pen.
    Rect area;
    Rect uv;        // at the lower left and the upper right of `area`
    Vec2 texel{0};  // of a sprite, as shares of its size
    // Of the middle of a sliced sprite, and of the whole of another.
    Coverage coverage = Coverage::Partial;
};

// Sprites and glyphs at the sizes that they are shown at, premultiplied. All but the large ones share a texture, so
// most of a screen is one draw call.
class Atlas {
public:
    // A white texel of every shared texture, for plain colours.
    static constexpr int PAGE_SIZE = 2048;
    static constexpr Vec2 WHITE{1.0f / PAGE_SIZE};
    static bool IsShared(const Texture& texture) { return texture.Width() == PAGE_SIZE; }

    // Forgets everything once it holds far more than a frame needs. Patches last until the next call.
    void BeginFrame();

    const Patch& SpritePatch(const Sprite& sprite, int pixels);
    const Patch& GlyphPatch(char32_t code, int pixels, int outline);

private:
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int used;
    };

    Patch AddSprite(const Sprite& sprite, int pixels);
    // The patch's area is in pixels from the bitmap's lower left.
    Patch Add(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);
    Texture& AddTexture(int width, int height);

    std::deque<Texture> _textures;
    std::vector<Shelf> _shelves;
    StringMap<std::map<int, Patch>> _sprites;
    std::unordered_map<uint64_t, Patch> _glyphs;
    int _texels = 0;
    int _texelsOfFirstFrame = 0;
};

}  // namespace cinder
