/*
 * Makes and uses shaders, textures and triangle buffers through OpenGL ES. Each GL name goes into
 * a GlName at once, so a constructor that throws still gives back what it has made. The calls
 * leave their objects bound: making or updating a texture takes over unit 0, and uploading or
 * drawing changes the current vertex array.
 */
#include "engine/render/gl.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace cinder {
namespace {

// GL demands the version before anything else in a shader, so Compile puts this ahead of each
// source.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n";

// GL's own delete functions for these objects take a count and a pointer, unlike a Deleter, so
// callers pass a small lambda around them.
GlName Generate(void (*generate)(GLsizei, GLuint*), GlName::Deleter deleter) {
    GLuint name = 0;
    generate(1, &name);
    return {name, deleter};
}

GlName GenerateBuffer() {
    return Generate(glGenBuffers, [](GLuint name) { glDeleteBuffers(1, &name); });
}

// Serves shaders and programs alike, because GL gives both pairs of functions the same signatures.
void RequireSuccess(GLuint name, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint isGood = GL_FALSE;
    query(name, status, &isGood);
    if (isGood) return;
    // A longer message is cut off to fit, and GL ends it with a zero.
    char message[2048] = "";
    readLog(name, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("a shader was refused: ") + message);
}

GlName Compile(GLenum stage, std::string_view source) {
    GlName shader(glCreateShader(stage), glDeleteShader);
    const char* texts[] = {PREAMBLE.data(), source.data()};
    // The lengths are passed because a string_view need not end in a zero.
    const GLint lengths[] = {static_cast<GLint>(PREAMBLE.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader, 2, texts, lengths);
    glCompileShader(shader);
    RequireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : _program(glCreateProgram(), glDeleteProgram) {
    // The temporary shader is deleted at the end of the statement, but GL keeps an attached shader
    // until its program goes.
    glAttachShader(_program, Compile(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(_program, Compile(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(_program);
    RequireSuccess(_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Shader::Set(const char* uniform, int value) const {
    // A name that the program lacks, or that the compiler dropped as unused, gives location -1,
    // which GL silently ignores. This holds for the other overloads too.
    glUniform1i(glGetUniformLocation(_program, uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_program, uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, std::span<const Vec4> values) const {
    // Needs at least one value, as it takes the address of the first. The size counts vectors, not
    // floats.
    glUniform4fv(glGetUniformLocation(_program, uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Shader::Set(const char* uniform, const glm::mat4& value) const {
    // GLM stores matrices by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(_program, uniform), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(int width, int height, Format format, const uint8_t* pixels, Use use)
    : _name(Generate(glGenTextures, [](GLuint name) { glDeleteTextures(1, &name); })),
      _width(width),
      _height(height),
      _format(format == Format::Rgba ? GL_RGBA : GL_RED) {
    const bool isRgba = format == Format::Rgba;
    const bool isTile = use == Use::Tile;
    // GL leaves a texture made without data undefined, so zeros are uploaded: 64 by 32 in Rgba
    // takes 8192 bytes.
    const std::vector<uint8_t> zeros(pixels ? 0 : static_cast<size_t>(width) * height * (isRgba ? 4 : 1));
    Bind();
    // By default GL expects rows to start at multiples of 4 bytes. A Red texture 5 wide would then
    // be read with 8 bytes to a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isRgba ? GL_RGBA8 : GL_R8, width, height, 0, _format, GL_UNSIGNED_BYTE,
                 pixels ? pixels : zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL's default filter needs mipmaps, and a picture has none, so without this it could not be
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isTile ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, isTile ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, isTile ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Has to follow the upload, since the smaller levels are computed from it.
    if (isTile) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
}

// The pixels must be in the format given at construction, and the rectangle must lie within the
// texture.
void Texture::Update(int x, int y, int width, int height, const uint8_t* pixels) {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _format, GL_UNSIGNED_BYTE, pixels);
}

TriangleBuffer::TriangleBuffer(size_t vertexSize, std::initializer_list<VertexAttribute> attributes)
    : _layout(Generate(glGenVertexArrays, [](GLuint name) { glDeleteVertexArrays(1, &name); })),
      _vertices(GenerateBuffer()),
      _indices(GenerateBuffer()) {
    // Bound first, because the vertex array records the index buffer and the attributes set after
    // it. Each attribute also remembers the vertex buffer that is bound at that moment.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Everything but floats is normalized: a byte of 51 arrives as 0.2.
        glVertexAttribPointer(location++, components, type, type != GL_FLOAT, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(offset));
    }
}

void TriangleBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // Brings back the index buffer as well, which is why only the vertex buffer is bound by hand.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    _indexCount = indices.size();
}

void TriangleBuffer::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    // Without indices, the two arguments count vertices instead.
    if (_indexCount == 0) {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstIndex), static_cast<GLsizei>(indexCount));
    } else {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    }
    // Reached only by real draws, as an empty one has returned above. 36 indices count as 12
    // triangles.
    ++RenderStats::drawCalls;
    RenderStats::triangles += static_cast<int>(indexCount / 3);
}

}  // namespace cinder
