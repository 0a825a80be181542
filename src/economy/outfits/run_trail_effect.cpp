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
    if (!_input) return;
    const bool isRunning = _input->GetRun();
    if (_trailRenderer) _trailRenderer->SetEmitting(isRunning);
    if (_particleSystem && isRunning) _particleSystem->Play();
    if (_particleSystem && !isRunning) _particleSystem->Stop();
}

}  // namespace Hurdleland::Outfit
