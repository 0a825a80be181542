/*
 * Wraps the OpenGL calls for textures, shader programs, framebuffers and vertex attributes. A
 * Program compiles both stages, gathers their logs and lets the link result alone decide whether
 * it failed. Most calls here change the context's current bindings and leave them changed, so
 * their order matters to the caller.
 */
#include "engine/render/gl/gl.h"

#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

std::string LogOf(GLuint id, decltype(glGetShaderInfoLog) read) {
    // Starts empty so that the result is a valid string even if nothing is written. Longer logs
    // are cut to 2047 characters.
    char log[2048] = "";
    read(id, sizeof log, nullptr, log);
    return log;
}

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, Program::Source pieces) {
    // A software driver emulates lower precisions, at twice the cost.
    std::string source =
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
        "precision highp sampler2DArray;\nprecision highp sampler2DShadow;\n";
    for (const std::string_view piece : pieces) source += piece;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = LogOf(shader, glGetShaderInfoLog);
    // This only marks the shader for deletion: OpenGL keeps it while it is attached, and it goes
    // with the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(_target, Id());
}

void Texture::Upload(glm::ivec2 size, GLenum format, const void* pixels, bool mipmaps) {
    _size = size;
    Bind();
    // By default OpenGL expects each row to start at a multiple of 4 bytes. A GL_RED picture 5
    // pixels wide would then be read 8 bytes a row, and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(_target, 0, format == GL_RED ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
    if (mipmaps) glGenerateMipmap(_target);
    // The default filter reads mipmaps, and a texture that lacks them would count as incomplete
    // and sample as black.
    glTexParameteri(_target, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(_target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(_target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(Source vertex, Source fragment) : _id(glCreateProgram()) {
    std::string log = Attach(_id, GL_VERTEX_SHADER, vertex);
    log += Attach(_id, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        log += LogOf(_id, glGetProgramInfoLog);
        // The destructor does not run when the constructor throws, so the program is deleted here,
        // after its log is read.
        glDeleteProgram(_id);
        throw std::runtime_error("The graphics driver refused a shader: " + log);
    }
}

void DrawInto(const Framebuffer& framebuffer, const Texture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void Attribute(GLuint index, int count, GLenum type, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(index);
    // The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this call, so that buffer
    // must be bound before. The offset counts in bytes from its start.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, perInstance ? 1 : 0);
}

}  // namespace Engine::Gl
