/*
 * Plays the cage's cut scene as one task: the camera takes over by priority, the cage rises and
 * gives way to the burst, and the camera is released. OnCreate hides the lines and the particles
 * so that Open can reveal them.
 */
#include "special_levels/figures/open_prize.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/effects/particle_system.h"
#include "levels/intro/lines_animation.h"

namespace Cragspire::Levels {

namespace {
constexpr int CutScenePriority = 20;  ///< Above the player's camera.
constexpr int RestPriority = 0;       ///< Below it.
}  // namespace

void OpenPrize::Describe(Fields& fields) {
    fields.Required("_virtualCamera", _virtualCamera);
    fields.Required("_explosionParticles", _explosionParticles);
    fields.Required("_cageTransform", _cageTransform);
    fields.Required("_blackLines", _blackLines);
    fields("_burstClip", _burstClip);
}

void OpenPrize::OnCreate() {
    _blackLines->Object().SetActive(false);
    _explosionParticles->Object().SetActive(false);
}

Task<> OpenPrize::Open() {
    _virtualCamera->priority = CutScenePriority;
    _blackLines->Object().SetActive(true);
    co_await Delay(START_DELAY);

    const Vec3 from = _cageTransform->Position();
    const Vec3 to = from + Vec3(0, Y_OFFSET, 0);
    // Half the frame time is added, so the rise lasts about two seconds: a frame of 0.1 s adds
    // 0.05, which makes some 20 steps.
    for (float t = 0; t <= 1; t += Time().Delta() / 2) {
        _cageTransform->SetPosition(Lerp(from, to, std::clamp(t, 0.0F, 1.0F)));
        co_await NextFrame();
    }

    _cageTransform->SetActive(false);
    // The burst appears 6 metres above the cage's first position: 3 of the rise and 3 more.
    _explosionParticles->Object().SetPosition(to + Vec3(0, Y_OFFSET, 0));
    _explosionParticles->Object().SetActive(true);
    _explosionParticles->Play();
    Settings::SoundHolder::PlayOneShot(_burstClip);
    _blackLines->Hide();
    // The camera stays on the burst for this second, as lowering the priority ends its turn.
    co_await Delay(END_DELAY);
    _virtualCamera->priority = RestPriority;
}

}  // namespace Cragspire::Levels
