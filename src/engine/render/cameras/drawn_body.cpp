#include "engine/render/cameras/drawn_body.h"

#include <algorithm>

#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/scene/world.h"

namespace Engine {

// The parts are looked for again only when the scene's tree changed, or the index cannot tell what it enabled since;
// they are placed only when a frame asks, and then only once in a while.
void DrawnBody::Follow(const ShapeIndex& index, const SceneObject& body, float step) {
    const uint64_t reparentings = World::Current().Reparentings();
    const bool isCurrent = &body == _body && &index == _index && reparentings == _reparentings;
    bool isNew = false;
    const auto takeNew = [&](const Shape& shape) {
        if (shape.Object().IsBelow(body)) {
            Take(shape);
            isNew = true;
        }
    };
    if (!isCurrent || !index.ForEachAddedSince(_additionsSeen, takeNew)) {
        Gather(body);
        isNew = true;
    }
    _index = &index;
    _body = &body;
    _reparentings = reparentings;
    _additionsSeen = index.Additions();
    _poseAge = isNew ? PoseTime : _poseAge + step;
}

void DrawnBody::Clear() {
    _shapes.clear();
    _parts.clear();
    _index = nullptr;
    _body = nullptr;
    _poseAge = PoseTime;
}

void DrawnBody::Gather(const SceneObject& body) {
    _shapes.clear();
    body.ForEachInChildren<Shape>([&](const Shape& shape) { Take(shape); });
}

// A shape disabled and enabled again is enabled anew, and is kept once.
void DrawnBody::Take(const Shape& shape) {
    if (std::ranges::none_of(_shapes, [&](const Ref<const Shape>& kept) { return kept.Get() == &shape; }))
        _shapes.emplace_back(shape);
}

void DrawnBody::Place() {
    _parts.clear();
    const Vec3 middle = _body->Position();
    for (const Ref<const Shape>& shape : _shapes) {
        if (!shape || !shape->IsActiveAndEnabled()) continue;
        const Bounds& bounds = _index->BoundsOf(_index->TenancyOf(*shape).slot);
        _parts.push_back({bounds.Center() - middle, bounds.Size() * 0.5F});
    }
    _poseAge = 0;
}

// Each part is taken as the rounded solid that fills its box, as the body's parts are: its reach along the picture's
// up is then that of the ellipsoid in the box, where the box's corners would make a part seen askew look larger than
// it is drawn.
float DrawnBody::HeightShare(const View& view) {
    constexpr float NearestDepth = 0.05F;  // Metres in front of the lens: a part nearer than that fills the picture.
    if (!_body) return 0;
    if (_poseAge >= PoseTime) Place();
    const Vec3 middle = _body->Position();
    float lowest = 1;
    float highest = -1;
    for (const Part& part : _parts) {
        const Vec3 offset = middle + part.offset - view.lens;
        const float depth = Dot(offset, view.forward);
        if (depth < NearestDepth) return 1;
        const float height = Dot(offset, view.up);
        const float reach = Length(view.up * part.halfSize);
        const float scale = 1 / (depth * view.slope);
        lowest = std::min(lowest, std::clamp((height - reach) * scale, -1.0F, 1.0F));
        highest = std::max(highest, std::clamp((height + reach) * scale, -1.0F, 1.0F));
    }
    return std::max(highest - lowest, 0.0F) / 2;
}

}  // namespace Engine
