/*
 * Builds a bridge from pairs of panes, one solid and one that breaks. GlassPair draws the solid
 * one and deactivates the other, which then shatters and goes inactive when a player or bot enters
 * it. That inactive state tells GlassPairPathData that the pair is solved, while GlassPairDetector
 * keeps the solid pane as a place to respawn.
 */
#include "special_levels/glass/glass_bridge.h"

#include "core/extensions/collider_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "special_levels/glass/glass_platform_effect.h"

namespace Cragspire::Levels::Level_9 {

void GlassPlatform::Describe(Fields& fields) {
    fields("_particle", _particle);
    fields("_audioClip", _audioClip);
}

void GlassPlatform::OnCreate() {
    GlassPlatformEffect::TryCreate(_particle);
}

void GlassPlatform::OnDestroy() {
    // Ends the effect for all panes, as they share it.
    GlassPlatformEffect::StopAll();
}

void GlassPlatform::Deactivate() {
    // A trigger no longer bears weight, and it lets OnTriggerEnter notice who falls through.
    Object().Get<BoxCollider>().SetTrigger(true);
    _isDisabled = true;
}

void GlassPlatform::OnTriggerEnter(Collider& other) {
    // The first test leaves solid panes alone, and the second keeps a pane that has already
    // shattered from doing so again.
    if (!_isDisabled || !Object().IsActiveSelf() || !(IsPlayer(other) || IsBot(other))) return;
    GlassPlatformEffect::Play(Object().Position());
    Settings::SoundHolder::PlayOneShotDistance(Object().Position(), _audioClip);
    Object().SetActive(false);
}

void GlassPair::Describe(Fields& fields) {
    fields.Required("_targetPoints", _targetPoints);
    fields.Check("_targetPoints", _targetPoints.size() == TargetPointsCount, "a pair has two panes");
}

void GlassPair::OnCreate() {
    const size_t solid = Rng().Index(TargetPointsCount);
    _activeGlassPlatform = _targetPoints[solid];
    // Index 0 leaves pane 1 and index 1 leaves pane 0, which holds only for exactly two panes.
    _nonActiveGlassPlatform = _targetPoints[1 - solid];
    _nonActiveGlassPlatform->Deactivate();
}

void GlassPairDetector::OnTriggerEnter(Collider& other) {
    const GlassPair* pair = other.Object().Find<GlassPair>();
    if (!pair) return;
    _currentGlassPairPoint = pair->ActiveGlassPlatform().Object().Get<BotSystem::TargetPoint>();
    // Refreshed now because the respawn later reads the stored position.
    _currentGlassPairPoint->CurrentTargetPointData().UpdateCurrentPosition();
}

}  // namespace Cragspire::Levels::Level_9

namespace Cragspire::BotSystem {

void GlassPairPathData::Describe(Fields& fields) {
    fields.Required("_pair", _pair);
    fields.Required("_onlyOnePlatformLeftPathData", _onlyOnePlatformLeftPathData);
    fields.Required("_defaultPathData", _defaultPathData);
}

}  // namespace Cragspire::BotSystem
