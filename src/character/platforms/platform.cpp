/*
 * Keeps the list of riders and hands the platform's movement on to them. A derived class stores
 * the pose with `CacheTransform`, lets the platform move, and then calls
 * `HandleAttachedTransforms` to apply the difference.
 */
#include "character/platforms/platform.h"

#include "character/geometry/game_tags.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void Platform::Describe(Fields& fields) {
    fields("NeedToChangeRotation", NeedToChangeRotation);
}

void Platform::OnCreate() {
    Object().SetTag(GameTags::Platform);
}

void Platform::Attach(SceneObject& rider) {
    // Removing it first keeps a rider from being listed twice and so moved twice; it also clears
    // out entries whose object is gone.
    Detach(rider);
    m_attachedTransforms.emplace_back(rider);
}

void Platform::Detach(SceneObject& rider) {
    std::erase_if(m_attachedTransforms, [&](const Ref<SceneObject>& listed) { return !listed || listed == &rider; });
}

void Platform::CacheTransform() {
    m_lastPosition = Object().Position();
    m_lastRotation = Object().Rotation();
}

void Platform::HandleAttachedTransforms() {
    if (m_attachedTransforms.empty()) return;
    const Vec3 shift = Object().Position() - m_lastPosition;
    // An unturned platform gives an exact shift, or its riders would creep.
    if (Object().Rotation() == m_lastRotation) return ForEachRider([&](SceneObject& rider) { rider.Translate(shift); });

    // The new rotation times the inverse of the old is the turn in world space. Applied to a
    // rider's offset from the old position, a half turn about the vertical takes it from 2 metres
    // east to 2 metres west.
    const Quat turn = glm::normalize(Object().Rotation() * Inverse(m_lastRotation));
    ForEachRider([&](SceneObject& rider) {
        rider.SetPosition(Object().Position() + turn * (rider.Position() - m_lastPosition));
        if (NeedToChangeRotation) TurnRider(rider, turn);
    });
}

}  // namespace MOSSGATE::StrideKit
