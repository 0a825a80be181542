#pragma once

#include "character/geometry/bounds_helper.h"
#include "character/player/player.h"
#include "engine/audio/audio_source.h"

// What the world objects ask of whoever touches them. A bot is a player like any other.
namespace MOSSGATE::StrideKit {

/// Null unless `collider` is a climber's body.
inline Player* PlayerOf(const Collider& collider) {
    return collider.Object().HasTag(GameTags::Player) ? collider.Object().Find<Player>() : nullptr;
}

/// Whether `entity` stands on the collider of `object`, or is above it.
inline bool IsOnTop(const Entity& entity, const SceneObject& object) {
    return BoundsHelper::IsBelowPoint(object.Get<Collider>(), entity.stepPosition());
}

/// Plays `clip`, if there is one, on the object's own source.
inline void PlayOn(SceneObject& object, const SoundClip& clip) {
    if (clip) object.GetOrAdd<AudioSource>().PlayOneShot(clip);
}

}  // namespace MOSSGATE::StrideKit
