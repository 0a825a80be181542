#include "engine/render/gl/render_target.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view FilterVertexShader = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Finds the direction of an edge from the brightness at a pixel's corners, and blurs along it.
constexpr std::string_view FilterFragmentShader = R"(
uniform sampler2D uPicture;
uniform vec2 uPixel;
in vec2 vUv;
out vec4 oColor;

float Brightness(float x, float y) { return dot(texture(uPicture, vUv + vec2(x, y) * uPixel).rg, vec2(0.4, 0.6)); }

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    along *= 0.3 / (min(size.x, size.y) + 0.12 * max(size.x, size.y) + 0.012);
    oColor = (texture(uPicture, vUv + along * uPixel * 0.6) + texture(uPicture, vUv - along * uPixel * 0.6)) * 0.5;
}
)";

}  // namespace

SceneTarget::SceneTarget(GLenum format, Smoothing smoothing) : _format(format) {
    if (smoothing == Smoothing::Filter) {
        _filter.emplace(Program::Source{FilterVertexShader}, Program::Source{FilterFragmentShader});
    }
}

void SceneTarget::Begin(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    if (size != _size) Resize(size);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::Resize(glm::ivec2 size) {
    _size = size;
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        constexpr int Samples = 4;  // Every OpenGL ES 3 driver has these.
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _filter ? 0 : Samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (!_filter) return attach(_samples, _format, GL_COLOR_ATTACHMENT0);
    _unfiltered.Upload(size, GL_RGBA, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _unfiltered.Id(), 0);
}

void SceneTarget::ResolveInto(GLuint framebuffer) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (_filter) {
        _filter->Use();
        _filter->Set("uPixel", 1.0F / Vec2(_size));
        _unfiltered.Bind();
        _noAttributes.Bind();
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glEnable(GL_BLEND);
}

}  // namespace Engine::Gl
