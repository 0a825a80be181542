#pragma once

#include "engine/render/effects/sprite_batch.h"
#include "engine/render/gl/gl.h"

namespace Engine {

/// Draws batches of sprites. Expects blending on, and culling and depth writes off.
class SpritePass {
public:
    enum class Space { World, Sky };  ///< In the sky a position is a direction.

    explicit SpritePass(RenderStats& stats);

    void DrawGlyphs(const SpriteBatch& batch, Space space) const { Draw(batch, space, _glyphs, Colors::Black); }
    /// The texture's red channel blends from `shade` to a sprite's own colour.
    void Draw(const SpriteBatch& batch, Space space, const Gl::Texture& texture, Color shade) const;

private:
    RenderStats& _stats;
    Gl::Program _program;
    Gl::VertexArray _layout;
    Gl::Buffer _vertices;
    Gl::Texture _glyphs;
};

}  // namespace Engine
