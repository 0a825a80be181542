/*
 * Chooses a trail by the character's outfits, spawns it as a child and lets it emit while Run is
 * held. TrailSpawner chooses again whenever the outfits change, destroys the trail it had and
 * hands the input manager to the new one's TrailEffect. That effect passes Run to ShowRun on each
 * update, where either the ribbon or the particles may be missing.
 */
#include "character/presentation/trails.h"

#include "character/player/player_input_manager.h"
#include "engine/content/fields.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail.h"

namespace Cragspire {

void ShowRun(Trail* ribbon, ParticleSystem* particles, bool isRunning, bool mayStart) {
    if (ribbon) ribbon->SetEmitting(isRunning);
    if (!particles) return;
    if (!isRunning) {
        particles->Stop();
    } else if (mayStart) {
        particles->Play();
    }
}

void TrailSpawner::ItemTransform::Describe(Fields& fields) {
    fields.Required("Info", Info);
    fields("Item", Item);
}

void TrailSpawner::Describe(Fields& fields) {
    fields("_itemTrails", _itemTrails);
    fields("_defaultItem", _defaultItem);
    fields("_inputManager", _inputManager);
    fields("_isBot", _isBot);
    fields("_botOutfit", _botOutfit);
    fields.Operation("SetDefault", this, &TrailSpawner::SetDefault);
    fields.Operation("Clear", this, &TrailSpawner::Clear);
}

void TrailSpawner::OnCreate() {
    if (!_inputManager) _inputManager = Object().FindInParents<MOSSGATE::StrideKit::PlayerInputManager>();
    // Without outfits nothing is spawned here, and no change is listened for.
    if (!Outfits()) return;
    SetItem();
    Outfits()->OnWornOutfitsChanged().Subscribe(this, &TrailSpawner::SetItem);
}

void TrailSpawner::SetItem() {
    if (_currentTrail) _currentTrail->Destroy();
    Spawn(ChooseTrail());
}

void TrailSpawner::Clear() {
    if (!_currentTrail) return;
    if (auto* ribbon = _currentTrail->Find<Trail>()) ribbon->Clear();
    if (auto* particles = _currentTrail->FindInChildren<ParticleSystem>()) particles->Stop();
}

const Template* TrailSpawner::FindTrail(const std::string& outfitId) const {
    for (const ItemTransform& entry : _itemTrails) {
        // An entry with an empty Item still counts as found, so its outfit shows no trail instead
        // of the default one.
        if (entry.Info == outfitId) return &entry.Item;
    }
    return nullptr;
}

// The first slot whose shown outfit has a trail wins. Say the first slot tries on something
// without a trail over an outfit that has one: the search ends at the default, and the second slot
// is not asked. If neither has one, the second slot is next.
const Template& TrailSpawner::ChooseTrail() const {
    if (!Outfits()) return _defaultItem;
    for (const WornOutfit& slot : Outfits()->WornOutfits()) {
        if (const Template* shown = FindTrail(slot.shown)) return *shown;
        // The slot's own trail gives way while something without one is tried on.
        if (FindTrail(slot.worn)) break;
    }
    return _defaultItem;
}

void TrailSpawner::Spawn(const Template& trail) {
    if (!trail) return;
    _currentTrail = Instantiate(trail, {.parent = &Object()});
    if (auto* effect = _currentTrail->Find<TrailEffect>()) effect->SetBrain(_inputManager);
}

void TrailEffect::OnCreate() {
    _trailRenderer = Object().Find<Trail>();
    _particleSystem = Object().FindInChildren<ParticleSystem>();
}

void TrailEffect::OnEnable() {
    SetRunning(false);
}

void TrailEffect::Update() {
    if (_inputManager) SetRunning(_inputManager->GetRun());
}

void TrailEffect::SetRunning(bool isRunning) {
    // Only the run's first frame starts the particles.
    ShowRun(_trailRenderer.Get(), _particleSystem.Get(), isRunning, !_isPlaying);
    // Set after ShowRun, which needs the value from the update before: over a run of three updates
    // mayStart is true, false, false.
    _isPlaying = isRunning;
}

void TrailCleaner::Describe(Fields& fields) {
    fields.Required("_trailRenderer", _trailRenderer);
}

void TrailCleaner::OnEnable() {
    _trailRenderer->Clear();
}

}  // namespace Cragspire
