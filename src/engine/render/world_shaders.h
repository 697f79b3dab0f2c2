/*
 * Holds the GLSL for lit facets and for unlit pictures. Both vertex sources need VERTEX_INPUTS in
 * front of them, as it declares their attributes, the projection and Clearness. The lit fragment
 * adds the lamps to the light worked out at the corners, scales the sum by a surface texture in
 * which 0.5 changes nothing, and mixes the result with the fog. Its output is premultiplied by the
 * alpha of the albedo.
 */
#pragma once

#include <string_view>

// The software rasteriser pays for every instruction at every pixel, so whatever is flat or nearly so across a facet
// is worked out at its corners.
namespace cinder::world_shaders {

// Clearness is 1 up to fogRange.x and 0 from fogRange.y on: with a range of 10 to 50, a distance
// of 20 gives 30 / 40 = 0.75. The two must differ, since their difference is the divisor.
inline constexpr std::string_view VERTEX_INPUTS = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 normalAndGlow;
uniform mat4 projection;
uniform vec3 eye;
uniform vec2 fogRange;

float Clearness() {
    return clamp((fogRange.y - distance(position, eye)) / (fogRange.y - fogRange.x), 0.0, 1.0);
}
)";

// A glow of 1 makes evenLight white and facing zero, so lamps add nothing. Without glow, a lamp
// straight ahead counts 0.75 + 0.25 = 1 and one side-on 0.25. A flat output takes its value from
// one corner of the triangle, so the corners should share a normal and a glow.
inline constexpr std::string_view LIT_VERTEX = R"(
uniform vec3 ambient;
uniform vec3 sun;
uniform vec3 sunDirection;
out vec3 place;
out vec2 texel;
out vec4 albedo;
out float clearness;
flat out vec4 facing;
flat out vec3 evenLight;

void main() {
    vec3 normal = normalAndGlow.xyz * 2.0 - 1.0;
    float glow = normalAndGlow.w;
    // The ambient light leans, so that facets differ even where no lamp reaches.
    vec3 light = ambient * (1.0 + dot(normal, vec3(0.16, 0.3, -0.1))) + sun * max(dot(normal, sunDirection), 0.0);
    evenLight = mix(light, vec3(1.0), glow);
    // Lamps reach a little way round a form, which softens its dark side.
    facing = vec4(normal * 0.75, 0.25) * (1.0 - glow);
    clearness = mix(Clearness(), sqrt(Clearness()), glow);
    place = position;
    texel = uv;
    albedo = color;
    gl_Position = projection * vec4(position, 1.0);
}
)";

// TEXTURED and MAX_LIGHTS are defined in front of it.
inline constexpr std::string_view LIT_FRAGMENT = R"(
uniform vec4 lightPlaces[MAX_LIGHTS];  // w is one over the square of the range
uniform vec4 lightColors[MAX_LIGHTS];
uniform int lightCount;
uniform vec3 fog;
uniform sampler2D picture;
in vec3 place;
in vec2 texel;
in vec4 albedo;
in float clearness;
flat in vec4 facing;
flat in vec3 evenLight;
out vec4 pixel;

void main() {
    vec3 light = evenLight;
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - place;
        float square = dot(toLight, toLight) + 0.0001;
        float reach = max(1.0 - square * lightPlaces[i].w, 0.0);
        float slant = max(dot(facing.xyz, toLight) * inversesqrt(square) + facing.w, 0.0);
        light += lightColors[i].rgb * (reach * reach * slant);
    }
#if TEXTURED
    light *= texture(picture, texel).r * 2.0;
#endif
    pixel = vec4(mix(fog, albedo.rgb * light, clearness), 1.0) * albedo.a;
}
)";

// The fade scales alpha along with colour, so a picture thins out instead of turning to fog: a
// clearness of 0.25 leaves half of it. A normalAndGlow.w of 1 turns the fade off.
inline constexpr std::string_view UNLIT_VERTEX = R"(
out vec2 texel;
out vec4 tint;

void main() {
    texel = uv;
    tint = color * mix(sqrt(Clearness()), 1.0, normalAndGlow.w);
    gl_Position = projection * vec4(position, 1.0);
}
)";

// Under the renderer's blend function, a tint with colour but no alpha adds light to what is
// behind it.
inline constexpr std::string_view UNLIT_FRAGMENT = R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 pixel;

void main() {
    pixel = texture(picture, texel) * tint;
}
)";

}  // namespace cinder::world_shaders
