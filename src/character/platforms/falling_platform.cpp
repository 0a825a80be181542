/*
 * Takes a platform through rest, countdown, fall and return. A player's contact arms it, and
 * `PlatformUpdate` then runs the countdown that ends in `Fall` and the wait that ends in
 * `Restart`. Both phases share `m_timer`, which is refilled at each change. `Fall` and `Restart`
 * can also be called directly, from any phase.
 */
#include "character/platforms/falling_platform.h"

#include "character/geometry/bounds_helper.h"
#include "character/player/player.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void FallingPlatform::Describe(Fields& fields) {
    Platform::Describe(fields);
    fields("autoReset", autoReset);
    fields("fallDelay", fallDelay);
    fields("resetDelay", resetDelay);
    fields("fallGravity", fallGravity);
    fields("shake", shake);
    fields("speed", speed);
    fields("height", height);
    fields.Operation("Fall", this, &FallingPlatform::Fall);
    fields.Operation("Restart", this, &FallingPlatform::Restart);
}

void FallingPlatform::OnStart() {
    m_collider = Object().Get<Collider>();
    m_initialPosition = Object().Position();
}

void FallingPlatform::OnEntityContact(Entity& entity) {
    // Contact during the countdown is ignored, so a player who stays on the platform does not keep
    // refilling the timer.
    if (m_activated || !dynamic_cast<Player*>(&entity) ||
        !BoundsHelper::IsBelowPoint(*m_collider, entity.stepPosition()))
        return;
    m_activated = true;
    m_timer = fallDelay;
}

void FallingPlatform::PlatformUpdate() {
    if (m_falling) {
        HandleFall();
    } else if (m_activated) {
        // The pose is stored before the shaking and compared after it, so riders get just this
        // frame's shift. If the countdown ends in between, `Fall` has already let them go.
        CacheTransform();
        HandleShaking();
        HandleAttachedTransforms();
    }
}

void FallingPlatform::HandleShaking() {
    // The offset is taken from the resting place, not the present one, so the shaking cannot
    // drift. With a delay of 2 it starts when 1 second is left.
    if (shaking())
        Object().SetPosition(m_initialPosition +
                             Object().Up() * (height * static_cast<float>(std::sin(Time().Now() * speed))));
    m_timer -= Time().Delta();
    if (m_timer <= 0) Fall();
}

void FallingPlatform::Fall() {
    m_activated = m_falling = true;
    m_timer = resetDelay;
    // As a trigger it no longer holds anything up, and the riders are released so that they are
    // not carried down.
    m_collider->SetTrigger(true);
    DetachAll();
}

void FallingPlatform::HandleFall() {
    Object().Translate(Object().Up() * (-fallGravity * Time().Delta()));
    m_timer -= Time().Delta();
    if (autoReset && m_timer <= 0) Restart();
}

void FallingPlatform::Restart() {
    m_activated = m_falling = false;
    // The platform must be back in place before `OffsetPlayer` looks for players caught inside it.
    Object().SetPosition(m_initialPosition);
    m_collider->SetTrigger(false);
    OffsetPlayer();
}

void FallingPlatform::OffsetPlayer() {
    std::array<Collider*, 32> buffer{};
    const float top = m_collider->GetBounds().max.y;
    for (const Collider* other : Shared<Physics>().Overlap(m_collider->GetShape(), buffer, {.hitTriggers = true})) {
        SceneObject& body = other->Object();
        const Entity* entity = body.HasTag(GameTags::Player) ? body.Find<Entity>() : nullptr;
        // This sets the body half its height above the top of a level platform: with the top at 5,
        // a body at 4.5 and 2 tall rises by 1.5 to 6.
        if (entity) body.Translate(Object().Up() * (top - body.Position().y + entity->height() / 2));
    }
}

}  // namespace MOSSGATE::StrideKit
