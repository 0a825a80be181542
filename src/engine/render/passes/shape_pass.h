#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/gl/texture_cache.h"
#include "engine/render/passes/mesh_library.h"
#include "engine/render/passes/shadow_map.h"

namespace Engine {

/// Culls shapes, picks their detail and draws them in batches.
class ShapePass {
public:
    ShapePass(TextureCache& textures, RenderStats& stats);

    /// Chooses what the draws below will show. `bounds` holds a sphere for each record; both must outlive the draws.
    void Gather(std::span<const Vec4> bounds, std::span<const ShapeRecord> records, const View& view,
                const ShadowArea& shadows, const BlobColumn& blob);
    /// Leaves the shadow map as the target of drawing.
    void DrawShadows();
    void DrawOpaque();
    /// Expects blending on and depth writes off, and leaves them so.
    void DrawTransparent();

private:
    /// The bits that choose a variant of the surface shader. A blob falls only on shadowed shapes.
    enum Feature : uint8_t { Shadowed = 1, Patterned = 2, Textured = 4, Blobbed = 8, FeatureSets = 16 };

    /// One shape to draw. Neighbours with the same `batch` share a draw call.
    struct Entry {
        uint64_t order;
        uint32_t record;
        uint16_t picture;  ///< Indexes `_pictures`.
        uint8_t mesh;
        uint8_t features;

        uint32_t Batch() const { return uint32_t{features} << 24 | uint32_t{picture} << 8 | mesh; }
    };
    using Queue = std::vector<Entry>;

    void Enqueue(uint32_t index, float distance, float pixelsPerMetre, uint8_t features);
    void EnqueueCaster(uint32_t index, float radius);
    uint16_t PictureOf(const std::string& id);
    void UseSurface(const Entry& entry);
    /// Sorts a queue and draws it, calling `prepare` with the first entry of each batch.
    template <class Prepare>
    void Draw(Queue& queue, const Prepare& prepare);
    /// Only the depth of the queue's shapes, a little further off than they are, so that the shapes drawn on it after
    /// pass the depth test however their depth is rounded.
    void DrawDepthPushedBack(const Gl::Program& program, Queue& queue);

    TextureCache& _textures;
    MeshLibrary _meshes;
    ShadowMap _shadowMap;
    Gl::Texture _patterns{GL_TEXTURE_2D_ARRAY};
    Gl::Program _caster;
    Gl::Program _depthOnly;
    Gl::Program _paneDepth;
    Gl::Program _halo;
    std::array<std::optional<Gl::Program>, FeatureSets> _surfaces;

    std::span<const ShapeRecord> _records;
    Queue _casters;
    Queue _occluders;  ///< Big opaque boxes, drawn first into the depth alone.
    Queue _opaque;
    Queue _transparent;
    Queue _seeThrough;  ///< Faded shapes.
    Queue _paneDepths;  ///< The same, by mesh alone.
    Queue _halos;
    std::vector<const Gl::Texture*> _pictures;
    std::vector<ShapeInstance> _instances;
    bool _prefillsDepth = Gl::IsSoftwareDriver();
};

}  // namespace Engine
