/*
 * Draws a frame from the main camera's view: the painter gathers triangles and lights, uploads
 * them, sets the uniforms, clears the viewport to the fog colour and draws the batches in list
 * order. Before each batch, Use switches depth, blending, shader and texture. Surface and sprite
 * textures are made at their first use and kept in maps; the shaders, the stamps and the vertex
 * buffer are made with the painter, so a GL context must be current by then. Stamp and sprite
 * textures are premultiplied, which the blend function relies on.
 */
#include "engine/render/world_renderer.h"

#include <glm/geometric.hpp>
#include <map>

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gather.h"
#include "engine/render/gl.h"
#include "engine/render/patterns.h"
#include "engine/render/sprite_raster.h"
#include "engine/render/world_shaders.h"

namespace cinder {
namespace {

using Layer = Material::Layer;

constexpr int SPRITE_PIXELS = 256;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

Shader MakeShader(std::string_view vertex, std::string_view fragment) {
    return {fmt::format("{}{}", world_shaders::VERTEX_INPUTS, vertex), fragment};
}

// The defines go in front because the fragment source uses them in its #if and its array sizes;
// {:d} prints the bool as 0 or 1. MAX_LIGHTS also sizes the arrays in SetLighting, so the two
// sides agree.
Shader MakeLitShader(bool isTextured) {
    return MakeShader(world_shaders::LIT_VERTEX, fmt::format("#define TEXTURED {:d}\n#define MAX_LIGHTS {}\n{}",
                                                             isTextured, MAX_LIGHTS, world_shaders::LIT_FRAGMENT));
}

// Repeats the opacity in four channels, so 128 becomes 128, 128, 128, 128: white, already
// multiplied by its alpha.
Texture MakeStampTexture() {
    std::vector<uint8_t> pixels;
    for (const uint8_t opacity : PaintStamps()) pixels.insert(pixels.end(), 4, opacity);
    return {STAMP_PIXELS * STAMP_COUNT, STAMP_PIXELS, Texture::Format::Rgba, pixels.data()};
}

Texture MakeSurfaceTexture(Surface surface) {
    return {SURFACE_PIXELS, SURFACE_PIXELS, Texture::Format::Red, PaintSurface(surface).data(), Texture::Use::Tile};
}

// Premultiplied, like the stamps.
Texture MakeSpriteTexture(const Sprite& sprite) {
    Bitmap bitmap = RasterizeSprite(sprite, SPRITE_PIXELS);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // i | 3 is the index of the same pixel's alpha: 4, 5 and 6 give 7. Alpha is skipped, so it
        // is unchanged when the colours use it; 200 at an alpha of 128 becomes 100.
        if (i % 4 != 3) bitmap.pixels[i] = static_cast<uint8_t>(bitmap.pixels[i] * bitmap.pixels[i | 3] / 255);
    }
    return {bitmap.width, bitmap.height, Texture::Format::Rgba, bitmap.pixels.data()};
}

void ClearViewport(Color background) {
    const glm::ivec2 corner = Screen::Viewport().min, size = Screen::Viewport().Size();
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // glClear ignores the viewport but obeys the scissor and the depth mask. Without these lines
    // it would wipe the whole framebuffer, or leave the old depths.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

class WorldRenderer::Painter {
public:
    void Draw(const Camera& camera) {
        const Atmosphere::Air air = Atmosphere::Current();
        // Lit facets have faded wholly to the fog colour at fogRange.y, and the background has
        // that colour too, so leaving out what is farther does not show.
        const View view(camera, air.fogRange.y);
        GatherTriangles(view, air, _list);
        _triangles.Upload(_list.Vertices(), {});
        SetView(view, air);
        SetLighting(GatherLights(view), air);

        ClearViewport(air.fog);
        glDisable(GL_CULL_FACE);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const auto& [material, first, count] : _list.Batches()) {
            Use(material);
            _triangles.Draw(first, count);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
    }

private:
    void SetView(const View& view, const Atmosphere::Air& air) const {
        for (const Shader* shader : {&_plain, &_textured, &_unlit}) {
            shader->Use();
            shader->Set("projection", view.projection);
            shader->Set("eye", view.eye);
            shader->Set("fogRange", air.fogRange);
        }
    }

    void SetLighting(const std::vector<PlacedLight>& lights, const Atmosphere::Air& air) const {
        // There may be no more lights than MAX_LIGHTS, as the loop indexes these by light.
        // lightCount keeps the shader off the unused zeros.
        std::array<Vec4, MAX_LIGHTS> places{}, colors{};
        for (size_t i = 0; i < lights.size(); ++i) {
            // w spares the shader a division: a range of 4 gives 0.0625, and at a distance of 2
            // the reach is 1 - 4 * 0.0625 = 0.75, before it is squared.
            places[i] = {lights[i].position, 1 / (lights[i].range * lights[i].range)};
            colors[i] = {lights[i].color, 0};
        }
        for (const Shader* shader : {&_plain, &_textured}) {
            shader->Use();
            shader->Set("lightCount", static_cast<int>(lights.size()));
            shader->Set("lightPlaces", places);
            shader->Set("lightColors", colors);
            shader->Set("ambient", Rgb(air.ambient));
            shader->Set("sun", Rgb(air.sun));
            shader->Set("sunDirection", glm::normalize(air.sunDirection));
            shader->Set("fog", Rgb(air.fog));
        }
    }

    // Depends on the order of the Layer enum: layers before Sky write depth and do not blend, Sky
    // does neither, and those after it blend without writing depth, so they do not block what is
    // drawn later behind them. Front also ignores the depths already there.
    void Use(const Material& material) {
        Switch(GL_DEPTH_TEST, material.layer != Layer::Front);
        Switch(GL_BLEND, material.layer > Layer::Sky);
        glDepthMask(material.layer < Layer::Sky);
        if (!material.isLit) {
            _unlit.Use();
            (material.sprite ? TextureOf(material.sprite) : _stamps).Bind();
        } else if (material.surface == Surface::None) {
            _plain.Use();
        } else {
            _textured.Use();
            TextureOf(material.surface).Bind();
        }
    }

    const Texture& TextureOf(Surface surface) {
        // emplace alone would paint the texture before it found the key taken. References into a
        // std::map survive later insertions, so the result can be handed out.
        if (!_surfaces.contains(surface)) _surfaces.emplace(surface, MakeSurfaceTexture(surface));
        return _surfaces.at(surface);
    }

    const Texture& TextureOf(const Sprite& sprite) {
        if (!_sprites.contains(sprite.Name())) _sprites.emplace(sprite.Name(), MakeSpriteTexture(sprite));
        return _sprites.at(sprite.Name());
    }

    Shader _plain = MakeLitShader(false);
    Shader _textured = MakeLitShader(true);
    Shader _unlit = MakeShader(world_shaders::UNLIT_VERTEX, world_shaders::UNLIT_FRAGMENT);
    Texture _stamps = MakeStampTexture();
    std::map<Surface, Texture> _surfaces;
    std::map<std::string, Texture> _sprites;
    DrawList _list;
    // The attributes are listed in the order of locations 0 to 3 in VERTEX_INPUTS, and the two
    // must change together.
    TriangleBuffer _triangles{sizeof(WorldVertex),
                              {{3, GL_FLOAT, offsetof(WorldVertex, position)},
                               {2, GL_FLOAT, offsetof(WorldVertex, uv)},
                               {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, color)},
                               {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, normalAndGlow)}}};
};

WorldRenderer::WorldRenderer() : _painter(std::make_unique<Painter>()) {}

// Defined here, where Painter is complete, because the unique_ptr has to destroy it.
WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Draw() {
    if (const Camera* camera = Camera::Main()) _painter->Draw(*camera);
}

}  // namespace cinder
