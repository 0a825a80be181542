#pragma once

#include <set>
#include <span>
#include <vector>

#include "engine/render/shapes/shape_record.h"

namespace Engine {

class SceneObject;
class Shape;

/// The enabled shapes, packed for drawing. The simulation only ticks off what changed; records are brought up to date
/// when somebody draws.
class ShapeIndex {
public:
    void Add(Shape& shape);
    void Remove(Shape& shape);
    void MarkChanged(size_t slot) { _changed[slot] = 1; }
    void MarkMaterialsChanged() { _materialsChanged = true; }

    /// Returns how many records it had to make anew.
    size_t Refresh();
    /// Keeps the blob shadow off the shapes of `owner`. Call it after each `Refresh`.
    void SpareFromBlob(const SceneObject& owner);

    std::span<Shape* const> Shapes() const { return _shapes; }
    std::span<const Vec4> Spheres() const { return _spheres; }
    std::span<const ShapeRecord> Records() const { return _records; }

private:
    void Rebuild(size_t slot);

    std::vector<Shape*> _shapes;
    std::vector<uint8_t> _changed;
    std::vector<Vec4> _spheres;
    std::vector<ShapeRecord> _records;
    std::set<std::string> _textures;  ///< What records point to, since a material may go before them.
    bool _materialsChanged = false;
};

}  // namespace Engine
