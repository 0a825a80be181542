#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <glm/mat4x4.hpp>

#include "engine/maths/color.h"
#include "engine/maths/vector.h"
#include "engine/render/renderer.h"

/// Thin owners of OpenGL objects. All need a current context.
namespace Engine::Gl {

/// Owns the name of one object.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_id); }
    Object(Object&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Object() { Delete(1, &_id); }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class VertexArray : public Object<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void Bind() const { glBindVertexArray(Id()); }
};

class Buffer : public Object<glGenBuffers, glDeleteBuffers> {
public:
    /// Binds the buffer and replaces its content.
    template <class Items>
    void Upload(GLenum target, const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        glBindBuffer(target, Id());
        glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
    }
};

class Texture : public Object<glGenTextures, glDeleteTextures> {
public:
    explicit Texture(GLenum target = GL_TEXTURE_2D) : _target(target) {}

    void Bind(int unit = 0) const;
    /// Replaces the picture with tightly packed `GL_RGBA` or `GL_RED` bytes (or with nothing yet, for null), smoothly
    /// filtered and clamped. Leaves the texture bound to unit 0.
    void Upload(glm::ivec2 size, GLenum format, const void* pixels, bool mipmaps = false);
    glm::ivec2 Size() const { return _size; }

private:
    GLenum _target;
    glm::ivec2 _size{0};
};

/// A linked pair of shaders. Each is given as pieces of source, without the version and precision lines.
class Program {
public:
    using Source = std::initializer_list<std::string_view>;

    /// Throws `std::runtime_error` with the driver's log.
    Program(Source vertex, Source fragment);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }

    // The program must be in use.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const glm::mat4& value) const {
        glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(_id, name); }

    GLuint _id;
};

/// Feeds attribute `index` from the bound array buffer; `GL_UNSIGNED_BYTE` values arrive as 0 to 1.
void Attribute(GLuint index, int count, GLenum type, size_t stride, size_t offset, bool perInstance = false);

/// Makes `texture` the picture of `framebuffer`, and that the target of drawing.
void DrawInto(const Framebuffer& framebuffer, const Texture& texture);

/// Whether the driver draws on the processor, for want of a graphics chip.
bool IsSoftwareDriver();

inline void Count(RenderStats& stats, size_t triangles) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(triangles);
}

}  // namespace Engine::Gl
