#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/maths/vector.h"

namespace Engine {

class SceneObject;
class Shape;
class ShapeIndex;

/// The drawn parts of the body that a camera follows, kept from the shape index as parts are enabled and disabled, and
/// how much of a picture they span. A body's limbs reach out as it climbs and jumps, and seen from above it is as wide
/// as its arms reach, so only its parts tell how large it will look.
class DrawnBody {
public:
    /// A lens, and how it looks.
    struct View {
        Vec3 lens{0};
        Vec3 forward{0, 0, 1};
        Vec3 up{0, 1, 0};     ///< The picture's, square to `forward`.
        float slope = 0.58F;  ///< The tangent of half the field of view, from the middle of the picture to its top.
    };

    /// Seconds for which the parts' places round the body are kept: a pose changes little in that time, and placing
    /// every part of a body is dear.
    static constexpr float PoseTime = 0.1F;

    /// Follows the enabled shapes of `body` and what is below it this frame, `step` seconds after the last.
    void Follow(const ShapeIndex& index, const SceneObject& body, float step);
    /// Forgets the parts, as when the camera follows nothing.
    void Clear();
    /// The share of the picture's height, 0 to 1, that the parts span, cut to its top and bottom: 1 where one of
    /// them is at the lens, and 0 where the body has no part that is drawn.
    float HeightShare(const View& view);

private:
    /// A part as it was placed last: the box round it in the world, its middle from the body's.
    struct Part {
        Vec3 offset{0};
        Vec3 halfSize{0};
    };

    void Gather(const SceneObject& body);
    void Take(const Shape& shape);
    void Place();

    std::vector<Ref<const Shape>> _shapes;
    std::vector<Part> _parts;
    const ShapeIndex* _index = nullptr;  ///< This frame's.
    const SceneObject* _body = nullptr;
    float _poseAge = PoseTime;    ///< Seconds since the parts were placed.
    uint64_t _additionsSeen = 0;  ///< The index's additions that it has looked at.
    uint64_t _reparentings = 0;   ///< The world's, when the parts were gathered.
};

}  // namespace Engine
