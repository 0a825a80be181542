/*
 * Keeps the enabled shapes in parallel arrays without gaps, where one slot number finds a shape's
 * flags, bounds, tenant and record. Adding and changing only set flags; `Refresh` then rebuilds
 * the flagged records, and `BoundsOf` works out a box when it is first asked for.
 */
#include "engine/render/shapes/shape_index.h"

#include "engine/render/shapes/shape.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void ShapeIndex::Add(Shape& shape) {
    shape._slot = _shapes.size();
    _shapes.push_back(&shape);
    _changed.push_back(1);
    _bounds.emplace_back();
    _hasBounds.push_back(0);
    _tenants.push_back(++_lastTenant);
    _changeCounts.push_back(shape._changes);
    shape._addition = _additions;
    _recent[_additions++ % RecentCount] = &shape;
}

void ShapeIndex::Remove(Shape& shape) {
    // The ring entry may have been reused: addition 0 is still there after 256 additions, but the
    // 257th overwrites it and must not be cleared.
    if (_additions - shape._addition <= RecentCount) _recent[shape._addition % RecentCount] = nullptr;
    const size_t slot = shape._slot;
    _shapes[slot] = _shapes.back();
    _shapes[slot]->_slot = slot;
    // The last shape moves into the gap, but its record does not move with it, so the slot has to
    // be rebuilt.
    _changed[slot] = 1;
    _bounds[slot] = _bounds.back();
    _hasBounds[slot] = _hasBounds.back();
    _tenants[slot] = _tenants.back();
    _changeCounts[slot] = _changeCounts.back();
    _shapes.pop_back();
    _changed.pop_back();
    _bounds.pop_back();
    _hasBounds.pop_back();
    _tenants.pop_back();
    _changeCounts.pop_back();
}

ShapeIndex::Tenancy ShapeIndex::TenancyOf(const Shape& shape) const {
    return {static_cast<uint32_t>(shape._slot), _tenants[shape._slot]};
}

const Bounds& ShapeIndex::BoundsOf(size_t slot) const {
    if (!_hasBounds[slot]) {
        _bounds[slot] = _shapes[slot]->PlacedBounds();
        _hasBounds[slot] = 1;
    }
    return _bounds[slot];
}

size_t ShapeIndex::Refresh() {
    _spheres.resize(_shapes.size());
    _records.resize(_shapes.size());
    size_t rebuilt = 0;
    for (size_t slot = 0; slot < _shapes.size(); ++slot) {
        // A material change concerns only shapes that use a material; those with their own look
        // are skipped unless flagged.
        if (!_changed[slot] && !(_materialsChanged && _shapes[slot]->GetMaterial())) continue;
        Rebuild(slot);
        ++rebuilt;
    }
    _materialsChanged = false;
    return rebuilt;
}

void ShapeIndex::Rebuild(size_t slot) {
    ShapeRecord& record = _records[slot] = _shapes[slot]->Record();
    // Elements of a `std::set` stay where they are as others are inserted, so earlier records'
    // pointers hold.
    if (record.texture) record.texture = &*_textures.insert(*record.texture).first;
    _spheres[slot] = BoundingSphere(record);
    _changed[slot] = 0;
}

void ShapeIndex::SpareFromBlob(const SceneObject& owner) {
    owner.ForEachInChildren<Shape>([this](const Shape& shape) {
        if (shape._index) _records[shape._slot].instance.takesBlob = 0;
    });
}

}  // namespace Engine
