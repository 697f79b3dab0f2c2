#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/ext/matrix_float4x4.hpp>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/base/vectors.h"

// Owners of OpenGL ES 3.0 objects. Each must be made, used and freed while the same context is current, so only
// renderers hold them: components and caches of content never do.
namespace cinder {

// What has been drawn since the last reset, which the frame loop does before each picture.
struct RenderStats {
    static inline int drawCalls = 0;
    static inline int triangles = 0;

    static void Reset() { drawCalls = triangles = 0; }
};

// A name that GL gave out, given back on destruction.
class GlName {
public:
    using Deleter = void (*)(GLuint);

    GlName(GLuint name, Deleter deleter) : _name(name), _deleter(deleter) {}
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)), _deleter(other._deleter) {}
    GlName& operator=(GlName other) noexcept {
        std::swap(_name, other._name);
        std::swap(_deleter, other._deleter);
        return *this;
    }
    ~GlName() {
        if (_name != 0) _deleter(_name);
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name;
    Deleter _deleter;
};

class Shader {
public:
    // The sources leave out the version and precision lines. Throws std::runtime_error with the compiler's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(_program); }

    // These set a uniform of the shader in use, which must be this one.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, std::span<const Vec4> values) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    GlName _program;
};

// Eight bits to a channel, filtered linearly. Rows are tightly packed, and the first is at v = 0.
class Texture {
public:
    enum class Format { Rgba, Red };
    enum class Use {
        Picture,  // clamped at its edges
        Tile,     // repeated, with mipmaps
    };

    // Without pixels it starts out as zeros.
    Texture(int width, int height, Format format, const uint8_t* pixels = nullptr, Use use = Use::Picture);

    int Width() const { return _width; }
    int Height() const { return _height; }
    void Bind(int unit = 0) const;
    void Update(int x, int y, int width, int height, const uint8_t* pixels);

private:
    GlName _name;
    int _width;
    int _height;
    GLenum _format;
};

// One input of a vertex shader; its location is its place in the list. Bytes arrive as shares of 255.
struct VertexAttribute {
    int components;
    GLenum type;  // GL_FLOAT or GL_UNSIGNED_BYTE
    size_t offset;
};

// Triangles: vertices, the indices into them and their layout.
class TriangleBuffer {
public:
    TriangleBuffer(size_t vertexSize, std::initializer_list<VertexAttribute> attributes);

    // Replaces the contents. Without indices, the vertices are taken in order.
    // `usage` is GL_STATIC_DRAW or GL_STREAM_DRAW.
    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const uint32_t> indices, GLenum usage = GL_STREAM_DRAW) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices, usage);
    }

    // One draw call with the shader in use, counted in RenderStats.
    void Draw() const { Draw(0, _indexCount); }
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

    GlName _layout;
    GlName _vertices;
    GlName _indices;
    size_t _indexCount = 0;
};

}  // namespace cinder
