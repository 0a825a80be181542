#pragma once

#include <span>
#include <vector>

#include "engine/render/art/painted_textures.h"

namespace Engine {

/// Flat, unlit triangles gathered for one draw call.
class SpriteBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Rgba8 color;  ///< Multiplied by alpha.
    };

    /// A point along a ribbon.
    struct Knot {
        Vec3 position;
        float width = 0;
        Rgba8 color;
    };

    /// The colour of a sprite that covers what is behind it or, as `glow` nears 1, adds light to it.
    static Rgba8 Tint(Color color, float glow = 0);

    void Clear() { _vertices.clear(); }
    /// `right` and `up` reach from the centre to the edges; the corners of the texture are its top left and bottom
    /// right.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Rgba8 color, Vec2 uvFrom, Vec2 uvTo);
    void AddGlyph(Glyph glyph, Vec3 center, Vec3 right, Vec3 up, Rgba8 color);
    /// A sheet between two upright edges, each given from its foot to its top, across which the colours blend.
    void AddSheet(const Knot& leftFoot, const Knot& leftTop, const Knot& rightFoot, const Knot& rightTop);
    /// A band through the knots that faces `eye`.
    void AddRibbon(std::span<const Knot> knots, Vec3 eye);

    const std::vector<Vertex>& Vertices() const { return _vertices; }

private:
    std::vector<Vertex> _vertices;
};

}  // namespace Engine
