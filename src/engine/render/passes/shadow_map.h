#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/view.h"

namespace Engine {

/// The ball in front of the camera within which the sun casts shadows.
struct ShadowArea {
    static constexpr float Radius = 32;  ///< Metres; more makes shadows coarser and dearer.

    ShadowArea(const View& view, Vec3 toSun);

    /// From the world to the map's coordinates and depth, each from 0 to 1.
    Mat4 ToMap() const;
    /// Whether the shadow of a sphere may fall on something that `seen` shows. Shadows fade out at the ball's edge.
    bool MayShadow(Vec4 caster, const Frustum& seen) const;

    Vec3 center;
    Mat4 viewProjection;

private:
    Vec3 _toSun;
};

/// The column that a blob shadow darkens, straight down from where it is cast.
struct BlobColumn {
    Vec4 disc{0};     ///< Where it is cast from, and its radius; a radius of 0 for none.
    float depth = 0;  ///< Metres that it reaches down.

    /// Whether any of a sphere lies within it. Only the shapes that do have the blob worked out on their pixels.
    bool Touches(Vec4 sphere) const;
};

/// The depth of the shadow area as the sun sees it.
class ShadowMap {
public:
    /// Texels; fewer where the processor has to fill them.
    static int Side();

    ShadowMap();

    /// Makes the cleared map the target of drawing.
    void Begin() const;
    const Gl::Texture& Depth() const { return _depth; }

private:
    Gl::Texture _depth;
    Gl::Framebuffer _framebuffer;
};

}  // namespace Engine
