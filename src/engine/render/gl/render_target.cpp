#include "engine/render/gl/render_target.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view CopyVertexShader = R"(
uniform float uFlip;
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4((vUv * 2.0 - 1.0) * vec2(1.0, uFlip), 0.0, 1.0);
}
)";

constexpr std::string_view CopyInputs = R"(
uniform sampler2D uPicture;
uniform vec2 uPixel;
in vec2 vUv;
out vec4 oColor;
)";

constexpr std::string_view CopyFragmentShader = "void main() { oColor = texture(uPicture, vUv); }";

/// Finds the direction of an edge from the brightness of a pixel's diagonal neighbours, and blurs along it. The
/// neighbours are fetched, not filtered: on a software rasteriser this pass fills every pixel of the screen, and a
/// filtered read costs about four fetches. The brightness is halved, since the neighbours lie two pixels apart.
constexpr std::string_view FilterFragmentShader = R"(
float Brightness(ivec2 at) { return dot(texelFetch(uPicture, at, 0).rg, vec2(0.2, 0.3)); }

void main() {
    ivec2 size = textureSize(uPicture, 0);
    ivec2 at = clamp(ivec2(vUv * vec2(size)), ivec2(1), size - 2);
    float rising = Brightness(at + ivec2(1, 1)) - Brightness(at - ivec2(1, 1));
    float falling = Brightness(at + ivec2(1, -1)) - Brightness(at + ivec2(-1, 1));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 strength = abs(along);
    along *= 0.3 / (min(strength.x, strength.y) + 0.12 * max(strength.x, strength.y) + 0.012);
    oColor = (texture(uPicture, vUv + along * uPixel * 0.6) + texture(uPicture, vUv - along * uPixel * 0.6)) * 0.5;
}
)";

}  // namespace

SceneTarget::SceneTarget(Smoothing smoothing)
    : _multisampled(smoothing == Smoothing::Multisample),
      _copy({CopyVertexShader}, {CopyInputs, _multisampled ? CopyFragmentShader : FilterFragmentShader}) {}

void SceneTarget::Begin(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    if (size != _size) Resize(size);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::Resize(glm::ivec2 size) {
    _size = size;
    _picture.Upload(size, GL_RGBA, nullptr);
    DrawInto(_multisampled ? _resolved : _framebuffer, _picture);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        constexpr int Samples = 4;  // Every OpenGL ES 3 driver has these.
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _multisampled ? Samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (_multisampled) attach(_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
}

void SceneTarget::ResolveInto(GLuint framebuffer, FirstRow firstRow) const {
    if (_multisampled) {
        // Not straight into the window: samples resolve only into their own format, and a window's is the driver's
        // choice.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Id());
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _copy.Use();
    _copy.Set("uPixel", 1.0F / Vec2(_size));
    _copy.Set("uFlip", firstRow == FirstRow::Top ? -1.0F : 1.0F);
    _picture.Bind();
    _noAttributes.Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glEnable(GL_BLEND);
}

}  // namespace Engine::Gl
