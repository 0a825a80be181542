/*
 * Uploads a batch's triangles and draws them in a single call, either in the world or on the sky.
 * One vertex buffer and one layout serve every batch, so each draw replaces the vertices of the
 * one before. Colours come out multiplied by alpha, which the caller's blending has to match.
 */
#include "engine/render/passes/sprite_pass.h"

#include <cstddef>

#include "engine/render/passes/frame_uniforms.h"

namespace Engine {
namespace {

// A w of 0 cancels the camera's position, so a direction stays put however far one travels. Its
// depth is then set just within the far plane, where it is not clipped.
constexpr std::string_view SpriteVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform float uInWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, uInWorld);
    if (uInWorld == 0.0) gl_Position.z = gl_Position.w * 0.999999;
    vUv = aUv;
    vColor = aColor;
}
)";

constexpr std::string_view SpriteFragmentShader = R"(
uniform sampler2D uTexture;
uniform vec3 uShade;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
    vec2 texel = texture(uTexture, vUv).ra;
    oColor = vec4(vColor.rgb * texel.x + uShade * (vColor.a * (texel.y - texel.x)), vColor.a * texel.y);
}
)";

}  // namespace

SpritePass::SpritePass(RenderStats& stats)
    : _stats(stats), _program({FrameShader, SpriteVertexShader}, {SpriteFragmentShader}) {
    using Vertex = SpriteBatch::Vertex;
    _layout.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    const Bitmap glyphs = PaintGlyphs();
    _glyphs.Upload(glyphs.size, GL_RGBA, glyphs.pixels.data(), true);
    // Applies to whichever texture is bound, so it has to follow the upload directly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);  // Coarser levels blur neighbouring glyphs together.
}

void SpritePass::Draw(const SpriteBatch& batch, Space space, const Gl::Texture& texture, Color shade) const {
    const size_t count = batch.Vertices().size();
    // Leaves the driver's state and the counts untouched when there is nothing to draw.
    if (count == 0) return;
    _program.Use();
    _program.Set("uInWorld", space == Space::World ? 1.0F : 0.0F);
    _program.Set("uShade", Vec3(shade.r, shade.g, shade.b));
    texture.Bind();
    _layout.Bind();
    _vertices.Upload(GL_ARRAY_BUFFER, batch.Vertices());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    Gl::Count(_stats, count / 3);
}

}  // namespace Engine
