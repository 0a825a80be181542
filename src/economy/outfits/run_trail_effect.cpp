#include "economy/outfits/run_trail_effect.h"

#include "character/player/player_input_manager.h"
#include "engine/content/fields.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail.h"

namespace Hurdleland::Outfit {

void TrailEffect::Describe(Fields& fields) {
    fields("_input", _input);
    fields("_trailRenderer", _trailRenderer);
    fields("_particleSystem", _particleSystem);
}

void TrailEffect::OnEnable() {
    if (_trailRenderer) _trailRenderer->SetEmitting(false);
}

void TrailEffect::Update() {
    // Every frame of a run asks for the particles, so that they start again should they have run out.
    if (_input) Cragspire::ShowRun(_trailRenderer.Get(), _particleSystem.Get(), _input->GetRun(), true);
}

}  // namespace Hurdleland::Outfit
