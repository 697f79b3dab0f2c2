#include "engine/ui/font.h"

#include <SDL_ttf.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "engine/base/content.h"

namespace cinder {
namespace {

constexpr std::string_view FONT_FILE = "fonts/main.otf";
constexpr int MEASURING_SIZE = 1000;

// Opened once for the process, and set to whatever size is asked for.
class Face {
public:
    static TTF_Font* At(int pixels, int outline) {
        static Face face;
        if (std::exchange(face._pixels, pixels) != pixels) TTF_SetFontSize(face._font, pixels);
        if (TTF_GetFontOutline(face._font) != outline) TTF_SetFontOutline(face._font, outline);
        return face._font;
    }

private:
    Face() {
        const std::optional<std::string> path = Content::Find(FONT_FILE);
        if (path && TTF_Init() == 0) _font = TTF_OpenFont(path->c_str(), _pixels);
        if (!_font) throw DataError(fmt::format("{}: the font cannot be opened", FONT_FILE));
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    TTF_Font* _font = nullptr;
    int _pixels = MEASURING_SIZE;
};

// Control characters, joiners, variation selectors and direction marks have no shape of their own, and the font's
// box for one would look like a fault.
bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x7F && code <= 0x9F) ||
           u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

float Measure(char32_t code) {
    int advance = 0;
    TTF_GlyphMetrics32(Face::At(MEASURING_SIZE, 0), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / MEASURING_SIZE;
}

}  // namespace

bool HasGlyph(char32_t code) {
    return TTF_GlyphIsProvided32(Face::At(MEASURING_SIZE, 0), code) != 0;
}

float GlyphAdvance(char32_t code) {
    // A layout asks for the width of each letter many times over, so the latest few are kept where they are found at
    // once, and every width once measured, with whether the letter shows, is kept for good.
    struct Known {
        char32_t code;
        float advance;
    };
    static std::array<Known, 1024> latest{};  // the zero letter shows nothing, so the empty entries hold the truth
    Known& slot = latest[code % latest.size()];
    if (slot.code == code) return slot.advance;
    static std::unordered_map<char32_t, float> advances;
    const auto found = advances.find(code);
    const float advance =
        found != advances.end() ? found->second : advances[code] = IsInvisible(code) ? 0 : Measure(code);
    slot = {code, advance};
    return advance;
}

GlyphBitmap RasterizeGlyph(char32_t code, int pixels, int outline) {
    if (code == U' ' || IsInvisible(code)) return {};
    TTF_Font* font = Face::At(pixels, outline);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // The library moves a glyph that overhangs the line's box, and counts the outline twice in both heights.
    const Vec2 pen(std::max(0, -left) + outline, std::max(TTF_FontAscent(font), top) - outline);
    return {Bitmap::Take(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})), pen};
}

}  // namespace cinder
