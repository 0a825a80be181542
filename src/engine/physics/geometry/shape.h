#pragma once

#include <span>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/maths/bounds.h"
#include "engine/maths/rotation.h"

namespace Engine {

/// The wedge rises towards +z, the ridge of the prism runs along x, and the others stand along y.
enum class HullKind { Wedge, Prism, Cylinder, Hexagon, Cone, Pyramid };

/// A convex polyhedron around the origin.
struct Hull {
    struct Face {
        Vec3 normal;
        float offset;

        float HeightOf(Vec3 point) const { return Dot(normal, point) - offset; }
    };

    std::vector<Vec3> corners;
    std::vector<Face> faces;
    std::vector<Vec3> edges;  ///< Directions only.

    /// The solid that fills the unit cube.
    static const Hull& Unit(HullKind kind);

    /// Becomes `unit` stretched along its axes, reusing this hull's storage.
    void AssignScaled(const Hull& unit, Vec3 scale);
};

/// Every point within `radius` of a segment: a capsule, a sphere when the ends coincide.
struct Capsule {
    Vec3 from{0};
    Vec3 to{0};
    float radius = 0;

    Bounds GetBounds() const { return Bounds{glm::min(from, to), glm::max(from, to)}.Grown(radius); }
};

/// A convex solid placed in the world: a core, thickened by `radius`.
struct ConvexShape {
    enum class Core { Segment, Box, Hull };

    Core core = Core::Box;
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 extents{0};  ///< Half the size of the box around the core; a segment has at most one that is not zero.
    float radius = 0;
    const Hull* hull = nullptr;

    Vec3 ToLocal(Vec3 point) const { return (point - center) * axes; }
    Vec3 ToWorld(Vec3 local) const { return center + axes * local; }
    Bounds GetBounds() const;
    /// The point of the core that lies farthest along `direction`.
    Vec3 Support(Vec3 direction) const;
    /// Only for a segment core.
    Capsule AsCapsule() const { return {ToWorld(-extents), ToWorld(extents), radius}; }
};

}  // namespace Engine
