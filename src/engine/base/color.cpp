/*
 * Converts colours between text and four float channels. ParseColor splits off an opacity, sends
 * text with a "#" to ParseHex and looks anything else up in a palette that is loaded once, when a
 * name is first needed. The codec reads through ParseColor and writes through ToHex, so a colour
 * read by its palette name is written back as digits.
 */
#include "engine/base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/string_map.h"
#include "engine/base/yaml.h"

namespace cinder {
namespace {

std::optional<Color> ParseHex(std::string_view digits) {
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // Parsing must use up the whole text, so "12G" fails, as does an empty one.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;

    const auto byte = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    const auto nibble = [bits](int shift) { return static_cast<float>(bits >> shift & 0xF) / 15; };
    switch (digits.size()) {
        // "#F80" gives 15/15, 8/15 and 0/15. Dividing a single digit by 15 lets F reach 1, just as
        // FF does when divided by 255.
        case 3: return Color{nibble(8), nibble(4), nibble(0)};
        case 6: return Color{byte(16), byte(8), byte(0)};
        case 8: return Color{byte(24), byte(16), byte(8), byte(0)};
        default: return std::nullopt;
    }
}

StringMap<Color> LoadPalette() {
    StringMap<Color> palette;
    const Node file = LoadYaml("palette.yaml");
    for (const auto& [name, value] : file.AsMap()) {
        // A name here would lead back into ParseColor, which would need the palette while it is
        // still being initialised.
        if (!value.AsText().starts_with('#')) value.Fail("a palette entry is written in digits");
        palette[name] = ReadAuthored<Color>(value);
    }
    return palette;
}

}  // namespace

Color Lerp(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
        const std::optional<Color> color = ParseColor(text.substr(0, slash));
        const std::optional<float> alpha = ParseFloat(text.substr(slash + 1));
        // The opacity replaces the colour's own alpha and does not scale it: "#11223380/0.5" has
        // an alpha of 0.5.
        return color && alpha ? std::optional(color->WithAlpha(std::clamp(*alpha, 0.0f, 1.0f))) : std::nullopt;
    }
    if (text.starts_with('#')) return ParseHex(text.substr(1));

    static const StringMap<Color> palette = LoadPalette();
    const auto found = palette.find(text);
    return found == palette.end() ? std::nullopt : std::optional(found->second);
}

std::string ToHex(Color color) {
    // Clamping keeps a channel within two digits; 0.6 becomes 153, written 99.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

void Codec<Color>::Read(const Node& node, Color& value, Reader&) {
    const std::optional<Color> color = ParseColor(node.AsText());
    if (!color) node.Fail(fmt::format("'{}' is no colour", node.AsText()));
    value = *color;
}

Node Codec<Color>::Write(Color value) {
    return {ToHex(value)};
}

}  // namespace cinder
