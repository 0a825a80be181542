/*
 * Draws one picture of the world in a fixed order: shared uniforms, shadows, opaque shapes, sky,
 * transparent shapes, then sprites. The uniforms and the gathered shapes must be ready before the
 * first draw. Each stage relies on the OpenGL state set just above it, and the finished picture
 * stays in the target for the caller to resolve.
 */
#include "engine/render/passes/scene_pass.h"

#include "engine/render/passes/frame_uniforms.h"

namespace Engine {

ScenePass::ScenePass(TextureCache& textures, RenderStats& stats)
    : _shapes(textures, stats), _sprites(stats), _sky(_sprites, stats) {}

void ScenePass::Draw(const SceneContent& content, const View& view, Gl::SceneTarget& target) {
    const ShadowArea shadows(view, content.atmosphere.ToSun());
    Share(content, view, shadows);
    const BlobColumn blob{content.blobReach.y > 0 ? content.blob : Vec4(0), content.blobReach.x};
    _shapes.Gather(content.bounds, content.records, view, shadows, blob);

    // A scissor left on would also clip the clearing in Begin.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Must be on before Begin, as glClear leaves the depth alone while the mask is off, and the
    // previous Draw ended that way.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    _shapes.DrawShadows();

    // Comes after the shadows because it binds the scene's framebuffer and sets the viewport to
    // the size of the view.
    target.Begin(view.size);
    _shapes.DrawOpaque();

    // From here on the depth buffer stays as the opaque shapes left it, so transparent things do
    // not hide one another by depth.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (content.sky) _sky.Draw(content.atmosphere, content.seconds);

    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    _shapes.DrawTransparent();
    glDisable(GL_CULL_FACE);
    _sprites.DrawGlyphs(content.sprites, SpritePass::Space::World);
}

void ScenePass::Share(const SceneContent& content, const View& view, const ShadowArea& shadows) {
    const Atmosphere& air = content.atmosphere;
    const auto rgb = [](Color c) { return Vec4(c.r, c.g, c.b, 1); };
    // A radius of 2 gives 0.25. The floor turns a radius of 0 into 1,000,000 instead of a division
    // by zero.
    const auto inverseSquare = [](float radius) { return 1 / std::max(radius * radius, 1e-6F); };
    // An array of one, since Upload takes a container with data() and a size.
    const std::array block{FrameUniforms{
        .viewProjection = view.viewProjection,
        .toShadowMap = shadows.ToMap(),
        .eye = {view.position, content.seconds},
        .toSun = {air.ToSun(), 1 / air.haze},
        .sun = rgb(air.sun),
        .ambient = rgb(air.ambient),
        .bounce = rgb(air.bounce),
        .sky = rgb(air.sky),
        .horizon = rgb(air.horizon),
        .below = rgb(air.below),
        .shadowArea = {shadows.center, inverseSquare(ShadowArea::Radius)},
        .blob = {Vec3(content.blob), inverseSquare(content.blob.w)},
        .blobReach = {content.blobReach, 0, 0},
    }};
    _uniforms.Upload(GL_UNIFORM_BUFFER, block);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _uniforms.Id());  // Where a block is read from unless told otherwise.
}

}  // namespace Engine
