#pragma once

#include "character/climbing/climbable.h"

namespace Cragspire {

/// A box that a walking player climbs. Its forward points at the climber, away from the wall.
class Ladder : public MOSSGATE::StrideKit::Climbable {
public:
    void OnCreate() override;

    Vec3 MaxPoint() const { return center() + Object().Up() * extents().y; }
    bool IsMaxPoint(Vec3 point) const { return point.y >= MaxPoint().y; }
    bool IsLowPoint(Vec3 point) const { return point.y <= center().y - extents().y * Object().Up().y; }
    bool IsInFront(Vec3 point) const;

    /// Where a body at `point` takes hold: a step up, in the middle of the front and at least `clearance` from it.
    /// The ladder counts as `offset` longer at each end, and `height` is half the body's.
    Vec3 ClampPointToPoleHeight(Vec3 point, float offset, float height, float clearance = 0) const;
};

}  // namespace Cragspire
