#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/rotation.h"
#include "engine/ui/box.h"

namespace Engine {

class Atlas;

/// A corner of an interface triangle. `shape.z` says how a pixel's coverage is found:
///   Rounded: shape.x - |length(uv) - shape.y|;  Glyph: texel * shape.x + shape.y;  Sprite: the texel itself.
struct UiVertex {
    static constexpr float Rounded = 0;
    static constexpr float Glyph = 1;
    static constexpr float Sprite = 2;

    Vec4 position;  ///< Clip space.
    Vec2 uv;
    Vec3 shape;
    std::array<uint8_t, 4> color;  ///< Premultiplied.
};

/// A colour that runs from top to bottom.
struct Gradient {
    Color top;
    Color bottom;
};

/// A box with rounded corners, or its rim.
struct RoundedBox {
    Box box;
    float radius = 0;
    Gradient color;
    float softness = 0;  ///< The width over which the edge fades.
    float rim = 0;       ///< If positive, only a band this wide along the edge is painted.
};

/// Turns shapes into triangles. It clips them itself, so that scroll views and filled images cost no draw calls.
class Painter {
public:
    /// A run of indices that ends where the next begins.
    struct Batch {
        unsigned texture;  ///< As in `Atlas::Entry`.
        size_t firstIndex;
    };

    explicit Painter(Atlas& atlas) : _atlas(atlas) {}

    void Clear();
    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

    void BeginCanvas(const Mat4& canvasToClip, float pixelsPerUnit, float spriteTexelsPerUnit);
    /// Sets the space, the clip (in the canvas's space) and the look of the shapes that follow.
    void BeginElement(const Affine& toCanvas, const Box& clip, float alpha, float greyness);
    /// Until `ClearCuts`, keeps only what lies on the side of `point` that `normal` points to. At most two at a time.
    void Cut(Vec2 point, Vec2 normal);
    void ClearCuts() { _cutCount = 0; }

    void Draw(const RoundedBox& shape);
    void DrawSprite(const std::string& sprite, const Box& box, const Gradient& tint, bool keepAspect);
    /// `growth` thickens the strokes, in ems; an outline is a grown glyph under a plain one.
    void DrawGlyph(char32_t character, Vec2 pen, float fontSize, float growth, const Gradient& color);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    struct HalfPlane {
        Vec2 point;
        Vec2 normal;
    };
    /// A quad after its cuts; each of the six adds at most one corner.
    struct Polygon {
        std::array<Corner, 10> corners;
        size_t count = 0;

        void Keep(const HalfPlane& side);
    };

    void Use(unsigned texture);
    void AddQuad(const Box& box, const Box& uv, const Gradient& color, Vec3 shape);
    void Emit(const Polygon& polygon, Vec3 shape);

    Atlas& _atlas;
    std::vector<UiVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;

    Mat4 _canvasToClip{1};
    float _canvasPixelsPerUnit = 1;
    float _spriteTexelsPerUnit = 1;
    Affine _toCanvas;
    float _pixelsPerUnit = 1;
    float _alpha = 1;
    float _greyness = 0;
    Box _clip;
    std::array<HalfPlane, 2> _cuts;
    size_t _cutCount = 0;
};

}  // namespace Engine
