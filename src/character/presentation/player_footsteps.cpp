/*
 * Plays a random footstep whenever the walking character has moved stepOffset from the place of
 * its last step, and a random landing when it touches ground other than water. Both take their
 * clips from the first surface whose tag the ground carries, or else from the default surface.
 */
#include "character/presentation/player_footsteps.h"

#include <algorithm>

#include "character/states/ground_states.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void PlayerFootsteps::Surface::Describe(Fields& fields) {
    fields.Required("tag", tag);
    fields("footsteps", footsteps);
    fields("landings", landings);
}

void PlayerFootsteps::Describe(Fields& fields) {
    fields("surfaces", surfaces);
    fields.Check("surfaces", !HasRepeatedTag(), "lists a tag twice");
    fields("defaultFootsteps", _defaultSurface.footsteps);
    fields("defaultLandings", _defaultSurface.landings);
    fields("stepOffset", stepOffset);
    fields("footstepVolume", footstepVolume);
    fields("_audio", _audio);
}

void PlayerFootsteps::OnStart() {
    const auto preload = [](const Surface& surface) {
        Preload(surface.footsteps);
        Preload(surface.landings);
    };
    preload(_defaultSurface);
    std::ranges::for_each(surfaces, preload);
    m_player = Object().Get<Player>();
    m_player->entityEvents.OnGroundEnter.Subscribe(this, &PlayerFootsteps::Landing);
}

void PlayerFootsteps::Update() {
    if (!m_player || !m_player->isGrounded() || !m_player->groundHit().collider) return;
    // Measured straight from the last step, not along the path: at 5 metres a second in a line and
    // 1.25 metres a step, one sounds every 0.25 seconds.
    if (Distance(Object().Position(), m_lastLateralPosition) < stepOffset) return;
    if (!m_player->states->IsCurrentOfType<WalkPlayerState>()) return;
    PlayRandomClip(GroundSurface().footsteps);
    // Moved on only when a step is taken, so distance covered in other states counts towards the
    // next one.
    m_lastLateralPosition = Object().Position();
}

bool PlayerFootsteps::HasRepeatedTag() const {
    for (auto surface = surfaces.begin(); surface != surfaces.end(); ++surface) {
        // Looks only at the entries before this one, so none matches itself: in grass, stone,
        // grass the third finds the first.
        if (std::any_of(surfaces.begin(), surface, [&](const Surface& earlier) { return earlier.tag == surface->tag; }))
            return true;
    }
    return false;
}

const PlayerFootsteps::Surface& PlayerFootsteps::GroundSurface() const {
    const Collider* ground = m_player->groundHit().collider.Get();
    for (const Surface& surface : surfaces) {
        if (ground && ground->Object().HasTag(surface.tag)) return surface;
    }
    return _defaultSurface;
}

void PlayerFootsteps::Landing() {
    if (!m_player->onWater()) PlayRandomClip(GroundSurface().landings);
}

void PlayerFootsteps::PlayRandomClip(const std::vector<SoundClip>& clips) {
    if (_audio && !clips.empty()) _audio->PlayOneShot(clips[_random.Index(clips.size())], footstepVolume);
}

}  // namespace MOSSGATE::StrideKit
