/*
 * Handles what happens when objects touch a dead zone, and prepares the zones themselves. A
 * trigger with the right tag leads to Kill, which hides the player, plays the effects and then
 * raises OnZoneEnter for the listeners. DeadZoneToLayer offers content two operations that walk
 * the objects below it to set tags and layers.
 */
#include "levels/player/dead_zone.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire {
namespace {

// Visits all descendants depth first, but not the parent itself. The search goes on below a match,
// so nested matches are found as well.
template <class Action>
void ForEachTaggedBelow(const SceneObject& parent, std::string_view tag, const Action& action) {
    for (const auto& child : parent.Children()) {
        if (child->HasTag(tag)) action(*child);
        ForEachTaggedBelow(*child, tag, action);
    }
}

}  // namespace

void DeadZoneTriggerHandler::Describe(Fields& fields) {
    fields("_deathParticles", _deathParticles.source);
    fields("_deathClip", _deathClip);
    fields("_needToPlaySound", _needToPlaySound);
    fields("_bot", _bot);
    fields("OnZoneEnter", OnZoneEnter);
    fields.Operation("Kill", this, &DeadZoneTriggerHandler::Kill);
}

void DeadZoneTriggerHandler::OnTriggerEnter(Collider& other) {
    // Two zones can be entered in one step; the first has hidden the player by then.
    if (other.Object().HasTag(DeadZoneTag) && Object().IsActiveSelf()) Kill();
}

// Also open to content as an operation, in which case the check for an active object in
// OnTriggerEnter is not made. The event comes last, so listeners find the player already hidden.
void DeadZoneTriggerHandler::Kill() {
    if (!_bot) Object().SetActive(false);
    _deathParticles.PlayAt(Object().Position());
    if (_needToPlaySound) Settings::SoundHolder::PlayOneShot(_deathClip);
    OnZoneEnter.Raise();
}

void DestroyOnDeadZone::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(DeadZoneTag)) Object().Destroy();
}

void DeadZoneToLayer::Describe(Fields& fields) {
    fields.Operation("SetLayers", [this] { SetLayers(); });
    fields.Operation("SetTags", [this] { SetTags(); });
}

// Looks for the tag that SetTags assigns, so volumes still tagged "KillZoneVisible" are reached
// only if SetTags has run before.
void DeadZoneToLayer::SetLayers() const {
    ForEachTaggedBelow(Object(), DeadZoneTag, [](SceneObject& zone) { zone.SetLayer(LayerNamed("DeadZone")); });
}

void DeadZoneToLayer::SetTags() const {
    ForEachTaggedBelow(Object(), "KillZoneVisible", [](SceneObject& zone) { zone.SetTag(DeadZoneTag); });
}

}  // namespace Cragspire
