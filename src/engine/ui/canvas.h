#pragma once

#include "engine/maths/rotation.h"
#include "engine/scene/component.h"

namespace Engine {

enum class CanvasSpace { Screen, World };

/// The root of an interface. On the screen it is at least its reference size both ways, whatever the window's shape.
/// In the world it has its `Rect`'s size, reads from its -z side and takes no pointers.
/// A canvas below another is laid out and drawn on its own.
class Canvas final : public Component {
public:
    static constexpr Vec2 DefaultReferenceSize{1920, 1080};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsInWorld() const { return _space == CanvasSpace::World; }
    /// A world canvas that turns to face the camera: a label over something, not a board of the scenery.
    bool IsBillboard() const { return _billboard; }
    /// A higher one lies on top; of equals, the one enabled last.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);
    Vec2 ReferenceSize() const { return _referenceSize; }
    void SetReferenceSize(Vec2 size) { _referenceSize = glm::max(size, Vec2(1)); }

    /// From a world canvas's units to the world, for a viewer turned that way.
    Pose WorldPose(Quat viewRotation) const;
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }
    /// Whether a world canvas is drawn that many metres in front of the eye and that far away from it.
    bool IsDrawnAt(float depth, float distance) const { return depth > _minDistance && distance < _maxDistance; }
    /// Whether an eye there sees its face: a billboard's always, a board's from its -z side only.
    bool IsReadFrom(Vec3 eye) const;

private:
    CanvasSpace _space = CanvasSpace::Screen;
    int _sortOrder = 0;
    Vec2 _referenceSize = DefaultReferenceSize;
    bool _billboard = false;
    float _unitsPerMetre = 100;
    float _minDistance = 0;   ///< Metres; a world canvas that is nearer would fill the view, and is left out.
    float _maxDistance = 80;  ///< Metres; a world canvas has faded out by then.
};

}  // namespace Engine
