/*
 * Turns contacts and requests into on/off changes and tells listeners of them. Panel records who
 * presses it and follows them in a routine until they are gone. Volume filters trigger messages
 * and passes them on. Toggle applies a request after a delay and hands it to chained toggles.
 * Checkpoint works once and sets the player's respawn point. Panel, Toggle and Checkpoint swap
 * their flag before raising events, so a repeated state raises nothing.
 */
#include "levels/world_objects/switches.h"

#include "character/states/player_states.h"
#include "levels/world_objects/player_contact.h"

namespace MOSSGATE::StrideKit {

void Panel::Describe(Fields& fields) {
    fields("autoToggle", autoToggle);
    fields("requireStomp", requireStomp);
    fields("requirePlayer", requirePlayer);
    fields("activateClip", activateClip);
    fields("deactivateClip", deactivateClip);
    fields("OnActivate", OnActivate);
    fields("OnDeactivate", OnDeactivate);
    fields.Operation("Activate", this, &Panel::Activate);
    fields.Operation("Deactivate", this, &Panel::Deactivate);
}

void Panel::OnEntityContact(Entity& entity) {
    // Brushing the side or rising past the pad is no press.
    if (entity.verticalSpeed() > 0 || !IsOnTop(entity, Object())) return;
    if (requirePlayer && !dynamic_cast<Player*>(&entity)) return;
    if (requireStomp && !entity.states->IsCurrentOfType<StompPlayerState>()) return;
    m_entityActivator = entity.controller->collider();
    Watch();
}

void Panel::OnCollisionStay(const Collision& collision) {
    // Players are left to OnEntityContact; this path is for other bodies, which can satisfy
    // neither requirement.
    if (requirePlayer || requireStomp || collision.collider.Object().HasTag(GameTags::Player)) return;
    m_otherActivator = collision.collider;
    Watch();
}

void Panel::Watch() {
    // One routine serves both activators. A newer contact only replaces the collider recorded in
    // its slot.
    if (!m_watch.IsRunning()) m_watch = StartRoutine(FollowActivators());
}

Task<> Panel::FollowActivators() {
    while (IsPressed()) {
        // Repeated each frame, but SetActivated lets only the first call through to the clip and
        // the event.
        Activate();
        co_await NextFrame();
    }
    m_entityActivator = nullptr;
    m_otherActivator = nullptr;
    if (autoToggle) Deactivate();
}

bool Panel::IsPressed() const {
    constexpr float Reach = Physics::ContactOffset + 0.1F;  // Metres.
    const Bounds own = Object().Get<Collider>().GetBounds();
    // The extra height is shared between top and bottom, so the 0.1 m adds 0.05 m above the pad,
    // besides half the contact offset. Without this margin a body resting on the surface might not
    // intersect the box.
    const Bounds box = Bounds::Around(own.Center(), own.Size() + Axis::Up * Reach);
    const auto presses = [&](const Ref<Collider>& other) {
        // An activator that is gone or disabled while on the pad counts as having left.
        return other && other->IsActiveAndEnabled() && box.Intersects(other->GetBounds());
    };
    return presses(m_entityActivator) || presses(m_otherActivator);
}

void Panel::SetActivated(bool isActivated) {
    if (std::exchange(m_activated, isActivated) == isActivated) return;
    PlayOn(Object(), isActivated ? activateClip : deactivateClip);
    (isActivated ? OnActivate : OnDeactivate).Raise();
}

void Volume::Describe(Fields& fields) {
    fields("onStart", onStart);
    fields("onEnter", onEnter);
    fields("onExit", onExit);
    fields("playerOnly", playerOnly);
    fields("enterClip", enterClip);
    fields("exitClip", exitClip);
}

void Volume::OnStart() {
    Object().Get<Collider>().SetTrigger(true);
    // The source is prepared here so that PlayOn later finds it with its blend already set.
    if (enterClip || exitClip) Object().GetOrAdd<AudioSource>().spatialBlend = 0.5F;
    onStart.Raise();
}

bool Volume::ValidCollider(const Collider& other) const {
    // Bots carry the player's tag and so pass `playerOnly`. Otherwise everything counts but
    // hitboxes.
    return playerOnly ? other.Object().HasTag(GameTags::Player) : !other.Object().HasTag(GameTags::Hitbox);
}

void Volume::Announce(const Collider& other, const SoundClip& clip, const Event<>& event) const {
    if (!ValidCollider(other)) return;
    PlayOn(Object(), clip);
    event.Raise();
}

void Toggle::Describe(Fields& fields) {
    fields("state", state);
    fields("delay", delay);
    fields("multiTrigger", multiTrigger);
    fields("onActivate", onActivate);
    fields("onDeactivate", onDeactivate);
    fields.Operation("Set", this, &Toggle::Set);
}

void Toggle::Set(bool value) {
    // With a delay of 1 s, a request for on followed half a second later by one for off leaves
    // only the second, counted from its own start.
    m_pending.Cancel();
    m_pending = StartRoutine(SetRoutine(value));
}

Task<> Toggle::SetRoutine(bool value) {
    co_await Delay(delay);
    // Were the handle still held, a Set from a listener would cancel this very routine before it
    // finished.
    m_pending = {};  // A listener may make the next request.
    // This also ends chains that form a ring: A turns on and sets B, B sets A, and A finds itself
    // on and stops.
    if (std::exchange(state, value) == value) co_return;
    for (const Ref<Toggle>& chained : multiTrigger) {
        // A chained toggle waits its own delay as well: 1 s here and 0.5 s there make 1.5 s in
        // all.
        if (chained) chained->Set(value);
    }
    (value ? onActivate : onDeactivate).Raise();
}

void Checkpoint::Describe(Fields& fields) {
    fields.Required("respawn", respawn);
    fields("clip", clip);
    fields("OnActivate", OnActivate);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (Player* player = PlayerOf(other)) Activate(*player);
}

void Checkpoint::Activate(Player& player) {
    if (std::exchange(m_activated, true)) return;
    PlayOn(Object(), clip);
    // The respawn point is set before the event, so listeners already find the new one.
    player.SetRespawn(respawn->Position(), respawn->Rotation());
    OnActivate.Raise();
}

}  // namespace MOSSGATE::StrideKit
