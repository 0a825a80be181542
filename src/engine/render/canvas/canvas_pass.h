#pragma once

#include "engine/render/gl/texture_cache.h"
#include "engine/render/view.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/painter.h"

namespace Engine {

class Canvas;
class World;

/// Draws the interface: one call for all the canvases in the world, and one for all those on the screen,
/// plus one for each large picture.
class CanvasPass final : private Atlas::Backend {
public:
    CanvasPass(TextureCache& textures, RenderStats& stats);

    /// Into the scene's target, whose depth hides what is behind a wall.
    void DrawWorld(World& world, const View& view);
    void DrawScreen(World& world, glm::ivec2 size);

private:
    struct Sighted {
        float depth;
        const Canvas* canvas;
    };

    Atlas::Pixels Rasterise(const std::string& sprite, int longerSide) override;
    std::optional<Atlas::Entry> FindOwnTexture(const std::string& sprite, int longerSide) override;
    void Upload(int x, int y, const Atlas::Pixels& pixels) override;

    template <class Paint>
    void Draw(Paint paint);
    void Submit();

    TextureCache& _textures;
    RenderStats& _stats;
    Gl::Program _program;
    Gl::VertexArray _vertexArray;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
    Gl::Texture _atlasTexture;
    Atlas _atlas{*this};
    Painter _painter{_atlas};
    std::vector<Sighted> _sighted;
};

}  // namespace Engine
