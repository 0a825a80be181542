#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/shapes/shape_record.h"

namespace Drive {

using Engine::Vec3;

/// A rectangle in space, its corners in order round it.
using Quad = std::array<Vec3, 4>;

float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b);

/// A box in axes of its own.
struct TurnedBox {
    Engine::Quat rotation;
    Vec3 center{0};
    Vec3 reach{0};  ///< Half its size.

    bool Contains(Vec3 point) const;
    bool MeetsSegment(Vec3 from, Vec3 to) const;
};

/// A box that holds every mesh of the record's primitive: a rock's corners stand out of its size by a tenth.
TurnedBox BoxRound(const Engine::ShapeRecord& record);

/// One shape's surface as the screen shows it from close by: the triangles of the finest mesh that the renderer
/// would pick for it, placed as the shaders place their vertices. It is the camera check's own picture of the
/// scenery, so that the check shares no blind spot with what the camera keeps out of.
class DrawnSolid {
public:
    /// Reuses the storage of the last shape it held.
    void Build(const Engine::ShapeRecord& record);

    /// Whether the closed surface goes round `point`, by its winding number, which holds for any closed mesh.
    bool Contains(Vec3 point) const;
    /// Metres from `point` to the nearest triangle.
    float DistanceTo(Vec3 point) const;
    /// The share of the way from `from` to `to` at which the segment first meets a triangle.
    std::optional<float> FirstHit(Vec3 from, Vec3 to) const;
    /// Whether the surface cuts through a flat quad.
    bool Crosses(const Quad& quad) const;

    size_t TriangleCount() const { return _corners.size() / 3; }
    /// Three corners a triangle.
    const std::vector<Vec3>& Corners() const { return _corners; }

private:
    TurnedBox _box;              ///< Just round the triangles.
    std::vector<Vec3> _corners;  ///< Three for each triangle, in the world.
};

}  // namespace Drive
