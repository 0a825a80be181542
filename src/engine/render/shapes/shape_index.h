#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "engine/maths/bounds.h"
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
    void MarkChanged(size_t slot, uint32_t changes) {
        _changed[slot] = 1;
        _hasBounds[slot] = 0;
        _changeCounts[slot] = changes;
    }
    void MarkMaterialsChanged() { _materialsChanged = true; }

    /// Returns how many records it had to make anew.
    size_t Refresh();
    /// Keeps the blob shadow off the shapes of `owner`. Call it after each `Refresh`.
    void SpareFromBlob(const SceneObject& owner);

    std::span<Shape* const> Shapes() const { return _shapes; }
    std::span<const Vec4> Spheres() const { return _spheres; }
    std::span<const ShapeRecord> Records() const { return _records; }
    /// The box round the shape in a slot in the world, the one place where it is kept: side by side with the others
    /// until the shape changes, so that a search through many shapes looks at only those that moved.
    const Bounds& BoundsOf(size_t slot) const;

    /// A slot and who holds it, which is new each time that a shape is enabled: one who keeps where a shape is can
    /// tell that it is still there, and enabled, without a look at the shape. A shape that moves to another slot
    /// when one before it goes keeps its holder, and is found again by `TenancyOf`.
    struct Tenancy {
        uint32_t slot = 0;
        uint32_t tenant = 0;
    };
    /// Of an enabled shape.
    Tenancy TenancyOf(const Shape& shape) const;
    bool Holds(Tenancy tenancy) const {
        return tenancy.slot < _tenants.size() && _tenants[tenancy.slot] == tenancy.tenant;
    }
    /// The count of changes of the shape in a slot that it holds, as `Shape::Changes` tells it.
    uint32_t ChangesAt(size_t slot) const { return _changeCounts[slot]; }

    /// How many times a shape has been enabled so far.
    uint64_t Additions() const { return _additions; }
    /// Calls `visit` with each shape enabled since `Additions()` was `since` that is enabled still, so that one who
    /// keeps shapes of their own learns of a shape that appears as soon as it does. Returns false, having called
    /// nothing, when more came than it remembers.
    template <typename Visit>
    bool ForEachAddedSince(uint64_t since, Visit&& visit) const {
        if (_additions - since > RecentCount) return false;
        for (uint64_t addition = since; addition < _additions; ++addition) {
            if (Shape* shape = _recent[addition % RecentCount]) visit(*shape);
        }
        return true;
    }

private:
    static constexpr size_t RecentCount = 256;

    void Rebuild(size_t slot);

    std::vector<Shape*> _shapes;
    std::vector<uint8_t> _changed;
    std::vector<Vec4> _spheres;
    std::vector<ShapeRecord> _records;
    mutable std::vector<Bounds> _bounds;
    mutable std::vector<uint8_t> _hasBounds;
    std::vector<uint32_t> _tenants;
    uint32_t _lastTenant = 0;
    std::vector<uint32_t> _changeCounts;
    std::set<std::string> _textures;  ///< What records point to, since a material may go before them.
    bool _materialsChanged = false;
    /// The latest shapes enabled, by their addition; one disabled since is cleared.
    std::array<Shape*, RecentCount> _recent{};
    uint64_t _additions = 0;
};

}  // namespace Engine
