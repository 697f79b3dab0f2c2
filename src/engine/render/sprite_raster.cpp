/*
 * Reads SVG sprites as text, takes their measurements from attributes and draws them at a wanted
 * size. RasterizeSprite gets the proportions from DescribeSprite, which keeps them in a cache. A
 * colour after a colon in the name replaces currentColor and also turns on the shading. A missing
 * file, a bad attribute or a failed drawing throws a DataError that names the sprite.
 */
#include "engine/render/sprite_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/color.h"
#include "engine/base/content_cache.h"

namespace cinder {
namespace {

constexpr float TOP_LIGHT = 0.32f;
constexpr float BOTTOM_SHADE = 0.26f;

[[noreturn]] void Fail(const Sprite& sprite, std::string_view problem) {
    throw DataError(fmt::format("sprite '{}': {}", sprite.Name(), problem));
}

std::string ReadSource(const Sprite& sprite) {
    const std::optional<std::string> path = FindAssetFile(AssetKind::Sprite, sprite.Name());
    const std::optional<std::string> source = path ? ReadFile(*path) : std::nullopt;
    if (!source) Fail(sprite, "there is no such file");
    return *source;
}

// An attribute of the <svg> element that holds one number or four.
std::optional<Vec4> ReadNumbers(const Sprite& sprite, std::string_view source, std::string_view attribute) {
    // The leading space keeps a name from matching the end of a longer one. Only a value in double
    // quotes right after the equals sign is found.
    const std::string opening = fmt::format(" {}=\"", attribute);
    // The search ends where the <svg> tag closes, so attributes of inner elements do not count.
    const size_t found = source.substr(0, source.find('>', source.find("<svg"))).find(opening);
    if (found == std::string_view::npos) return std::nullopt;

    const std::string_view rest = source.substr(found + opening.size());
    const std::vector<std::string_view> words = SplitViews(rest.substr(0, rest.find('"')), " ");
    Vec4 numbers;
    for (int i = 0; i < 4; ++i) {
        // The remainder repeats a single number four times: "8" becomes 8, 8, 8, 8. Two or three
        // numbers fail.
        const std::optional<float> number = ParseFloat(words[i % words.size()]);
        if (!number || (words.size() != 1 && words.size() != 4)) Fail(sprite, fmt::format("bad {}", attribute));
        numbers[i] = *number;
    }
    return numbers;
}

SpriteInfo ReadInfo(const Sprite& sprite) {
    const std::string source = ReadSource(sprite);
    const std::optional<Vec4> box = ReadNumbers(sprite, source, "viewBox");
    if (!box || box->z <= 0 || box->w <= 0) Fail(sprite, "it needs a viewBox");

    SpriteInfo info{.size = {box->z, box->w}};
    info.border = ReadNumbers(sprite, source, "data-border").value_or(info.border);
    info.outset = ReadNumbers(sprite, source, "data-outset").value_or(info.outset);
    if (const auto most = ReadNumbers(sprite, source, "data-resolution")) {
        // A drawing can only lower the default resolution, and not below 1.
        info.resolution = std::clamp(static_cast<int>(most->x), 1, info.resolution);
    }
    return info;
}

std::optional<Color> TintOf(const Sprite& sprite) {
    const size_t colon = sprite.Name().find(':');
    return colon == std::string::npos ? std::nullopt : ParseColor(std::string_view(sprite.Name()).substr(colon + 1));
}

// Done on pixels, so that it suits any drawing whatever its coordinates.
void LightFromAbove(Bitmap& bitmap, float opacity) {
    for (int y = 0; y < bitmap.height; ++y) {
        // The height runs from almost 1 at the top to almost -1 at the bottom: four rows get 0.75,
        // 0.25, -0.25 and -0.75. In the first, the share is 0.24 and a channel of 100 becomes 137.
        const float height = 1 - 2 * (static_cast<float>(y) + 0.5f) / static_cast<float>(bitmap.height);
        const float towards = height > 0 ? 255 : 0;
        const float share = height > 0 ? height * TOP_LIGHT : -height * BOTTOM_SHADE;
        for (uint8_t* pixel = bitmap.At(0, y); pixel != bitmap.At(0, y) + bitmap.width * 4; pixel += 4) {
            for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(pixel[i] + (towards - pixel[i]) * share);
            pixel[3] = static_cast<uint8_t>(pixel[3] * opacity);
        }
    }
}

}  // namespace

const SpriteInfo& DescribeSprite(const Sprite& sprite) {
    static ContentCache<SpriteInfo> infos;
    // The key is the whole name, so each tint of a drawing has its own entry.
    return infos.Get(sprite.Name(), [&] { return ReadInfo(sprite); });
}

Bitmap RasterizeSprite(const Sprite& sprite, int pixels) {
    const std::optional<Color> tint = TintOf(sprite);
    // The cut leaves out the tint's opacity, which LightFromAbove applies to the pixels instead.
    const std::string ink = ToHex(tint.value_or(Color::White())).substr(0, 7);
    const std::string source = ReplaceAll(ReadSource(sprite), "currentColor", ink);

    const Vec2 size = DescribeSprite(sprite).size;
    const bool isWide = size.x >= size.y;
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    // The longer side gets the wanted pixels, and 0 lets the library derive the other: 200 by 100
    // at 64 gives 64 by 32. The stream reads straight from `source`, which must live until it is
    // closed.
    Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(stream, isWide ? pixels : 0, isWide ? 0 : pixels));
    SDL_RWclose(stream);
    // Failing throws, so this comes after the stream is closed.
    if (bitmap.pixels.empty()) Fail(sprite, IMG_GetError());

    if (tint) LightFromAbove(bitmap, tint->a);
    return bitmap;
}

}  // namespace cinder
