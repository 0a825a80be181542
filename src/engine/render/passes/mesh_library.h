#pragma once

#include <array>

#include "engine/render/gl/gl.h"
#include "engine/render/shapes/shape_record.h"

namespace Engine {

/// Every primitive at every level of detail in one pair of buffers, and the instances that place them.
class MeshLibrary {
public:
    explicit MeshLibrary(RenderStats& stats);

    static int MeshOf(Primitive primitive, int detail) {
        if (primitive == Primitive::Cylinder) return CylinderOf(detail, RimOf(detail));
        return static_cast<int>(primitive) * DetailCount + DistinctDetail(primitive, detail);
    }
    /// Cylinders follow the other primitives, one block of details for each kind of rim.
    static int CylinderOf(int detail, Rim rim) {
        return (PrimitiveCount + static_cast<int>(rim)) * DetailCount + detail;
    }
    /// Geodesic spheres follow the cylinders.
    static int GeodesicSphereOf(int detail) { return (PrimitiveCount + RimCount) * DetailCount + detail; }
    static constexpr int MeshCount = (PrimitiveCount + RimCount + 1) * DetailCount;

    /// Replaces the instances and readies the buffers for `Draw`.
    void Bind(const std::vector<ShapeInstance>& instances) const;
    void Draw(int mesh, size_t firstInstance, size_t count);

private:
    struct Range {
        size_t first = 0;
        size_t count = 0;
    };

    RenderStats& _stats;
    bool _flushes = Gl::IsSoftwareDriver();
    size_t _unflushedTriangles = 0;
    Gl::VertexArray _layout;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
    Gl::Buffer _instances;
    std::array<Range, MeshCount> _ranges;
};

}  // namespace Engine
