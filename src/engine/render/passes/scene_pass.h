#pragma once

#include "engine/render/gl/render_target.h"
#include "engine/render/passes/shape_pass.h"
#include "engine/render/passes/sky_pass.h"

namespace Engine {

/// What one camera has to show.
struct SceneContent {
    const Atmosphere& atmosphere;
    std::span<const Vec4> bounds;  ///< A sphere for each record.
    std::span<const ShapeRecord> records;
    const SpriteBatch& sprites;
    Vec4 blob{0};       ///< Where a blob shadow is cast from, and its radius.
    Vec2 blobReach{0};  ///< Its depth in metres, and its darkness.
    float seconds = 0;
    bool sky = true;
};

/// Draws the 3D part of a picture: shadows, solid shapes, sky, see-through shapes, sprites.
class ScenePass {
public:
    ScenePass(TextureCache& textures, RenderStats& stats);

    /// Leaves `target` bound with its depth tested but not written, culling off and premultiplied blending on.
    void Draw(const SceneContent& content, const View& view, Gl::SceneTarget& target);

private:
    void Share(const SceneContent& content, const View& view, const ShadowArea& shadows);

    Gl::Buffer _uniforms;
    ShapePass _shapes;
    SpritePass _sprites;
    SkyPass _sky;
};

}  // namespace Engine
