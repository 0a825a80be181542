/*
 * Sets up a ladder's box, tells whether a point is before it, and places a climbing body on its
 * front.
 */
#include "character/climbing/ladder.h"

#include "character/geometry/game_tags.h"

namespace Cragspire {

void Ladder::OnCreate() {
    Initialize(MOSSGATE::StrideKit::GameTags::Ladder, Object().Get<BoxCollider>());
}

bool Ladder::IsInFront(Vec3 point) const {
    constexpr float FrontAngle = 85;
    return Angle(Object().Forward(), Horizontal(point - Object().Position())) < FrontAngle;
}

Vec3 Ladder::ClampPointToPoleHeight(Vec3 point, float offset, float height, float clearance) const {
    const Quat rotation = Object().Rotation();
    const Vec3 local = Inverse(rotation) * (point + Axis::Up * (height * 1.5F) - center());
    // An upright ladder with half-length 2, offset 0 and `height` 1 allows 1 m either way, so the
    // whole body stays between the ends.
    const float limit = std::max((extents().y + offset) * Object().Up().y - height, 0.0F);
    return center() +
           rotation * Vec3(0, std::clamp(local.y, -limit, limit), std::max(std::abs(local.z), extents().z + clearance));
}

}  // namespace Cragspire
