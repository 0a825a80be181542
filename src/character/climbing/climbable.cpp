/*
 * Tags a climbable object, measures its collider once, and keeps points between the ends of a
 * pole.
 */
#include "character/climbing/climbable.h"

#include "character/geometry/bounds_helper.h"
#include "character/geometry/game_tags.h"

namespace MOSSGATE::StrideKit {

void Climbable::Initialize(std::string_view tag, Collider& shape) {
    Object().SetTag(tag);
    m_collider = shape;
    m_extents = BoundsHelper::GetLocalBounds(shape).Extents();
}

void Pole::OnCreate() {
    Initialize(GameTags::Pole, Object().Get<CapsuleCollider>());
}

Vec3 Pole::ClampPointToPoleHeight(Vec3 point, float offset) const {
    // A half-length of 2 and an offset of 0.5 allow 1.5 either way; an offset beyond the
    // half-length leaves only the middle.
    const float limit = std::max(extents().y - offset, 0.0F);
    const float height = Dot(point - center(), Object().Up());
    return point + Object().Up() * (std::clamp(height, -limit, limit) - height);
}

}  // namespace MOSSGATE::StrideKit
