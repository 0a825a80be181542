#include "engine/render/passes/mesh_library.h"

#include <cstddef>

namespace Engine {
namespace {

/// The mesh that `MeshLibrary` knows by `id`; none where the id stands for no mesh of its own.
Mesh BuildById(int id) {
    const int detail = id % DetailCount;
    if (id >= (PrimitiveCount + RimCount) * DetailCount) return BuildGeodesicSphere(detail);
    if (id >= PrimitiveCount * DetailCount)
        return BuildCylinder(detail, static_cast<Rim>(id / DetailCount - PrimitiveCount));
    const auto primitive = static_cast<Primitive>(id / DetailCount);
    return MeshLibrary::MeshOf(primitive, detail) == id ? BuildMesh(primitive, detail) : Mesh{};
}

}  // namespace

MeshLibrary::MeshLibrary(RenderStats& stats) : _stats(stats) {
    Mesh all;
    for (int id = 0; id < MeshCount; ++id) {
        const Mesh mesh = BuildById(id);
        _ranges[id] = {all.indices.size(), mesh.indices.size()};
        for (const uint16_t index : mesh.indices)
            all.indices.push_back(static_cast<uint16_t>(all.vertices.size() + index));
        all.vertices.insert(all.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    }
    _layout.Bind();
    _indices.Upload(GL_ELEMENT_ARRAY_BUFFER, all.indices, GL_STATIC_DRAW);
    _vertices.Upload(GL_ARRAY_BUFFER, all.vertices, GL_STATIC_DRAW);
    Gl::Attribute(0, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, anchor));
    Gl::Attribute(1, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Gl::Attribute(10, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, around));
}

void MeshLibrary::Bind(const std::vector<ShapeInstance>& instances) const {
    _layout.Bind();
    _instances.Upload(GL_ARRAY_BUFFER, instances);
}

void MeshLibrary::Draw(int mesh, size_t firstInstance, size_t count) {
    // OpenGL ES 3.0 cannot start at an instance other than the first, so the attributes move instead.
    GLuint index = 2;
    const auto feed = [&](GLenum type, size_t offset) {
        Gl::Attribute(index++, 4, type, sizeof(ShapeInstance), firstInstance * sizeof(ShapeInstance) + offset, true);
    };
    feed(GL_FLOAT, offsetof(ShapeInstance, rotation));
    feed(GL_FLOAT, offsetof(ShapeInstance, position));
    feed(GL_FLOAT, offsetof(ShapeInstance, halfSize));
    feed(GL_UNSIGNED_BYTE, offsetof(ShapeInstance, color));
    feed(GL_UNSIGNED_BYTE, offsetof(ShapeInstance, second));
    feed(GL_UNSIGNED_BYTE, offsetof(ShapeInstance, top));
    feed(GL_UNSIGNED_BYTE, offsetof(ShapeInstance, pattern));
    feed(GL_FLOAT, offsetof(ShapeInstance, cap));

    const Range range = _ranges[mesh];
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_SHORT,
                            reinterpret_cast<const void*>(range.first * sizeof(uint16_t)), static_cast<GLsizei>(count));
    const size_t triangles = range.count / 3 * count;
    Gl::Count(_stats, triangles);

    // A software driver places vertices on this thread and fills pixels on others, which start only at a flush. The
    // others then share out the screen's tiles, and wait for each other at the end of each flush: a flush of a few
    // shapes keeps most of them waiting, one of a whole pass starts them late.
    constexpr size_t TrianglesPerFlush = 6000;
    _unflushedTriangles += triangles;
    if (_flushes && _unflushedTriangles > TrianglesPerFlush) {
        _unflushedTriangles = 0;
        glFlush();
    }
}

}  // namespace Engine
