#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/passes/sprite_pass.h"

namespace Engine {

/// Fills what no shape covers with the gradient, the sun, stars, northern lights and drifting clouds.
class SkyPass {
public:
    SkyPass(const SpritePass& sprites, RenderStats& stats);

    /// Expects culling and depth writes off, and leaves blending on.
    void Draw(const Atmosphere& atmosphere, float seconds);

private:
    void DrawLights(const Atmosphere& atmosphere, float seconds);
    void AddAurora(const Atmosphere& atmosphere, float seconds);
    void DrawClouds(const Atmosphere& atmosphere, float seconds);

    const SpritePass& _sprites;
    RenderStats& _stats;
    Gl::Program _gradient;
    Gl::VertexArray _noAttributes;
    Gl::Texture _clouds;
    SpriteBatch _batch;
};

}  // namespace Engine
