#include "special_levels/prison/boss/rocket_missile.h"

#include "core/extensions/collider_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "special_levels/prison/boss/boss_health.h"

namespace Cragspire::Levels::Prison {

void RocketMissile::Describe(Fields& fields) {
    fields.Required("_destroyParticles", _destroyParticles);
    fields("_explosionClip", _explosionClip);
    fields("_flightTime", _flightTime);
}

void RocketMissile::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger() || !(IsBot(other) || other.Object().Layer() == LayerNamed("Default"))) return;
    // It can touch two things in its last step, two parts of the boss among them: it bursts, and strikes, once.
    if (std::exchange(_hasBurst, true)) return;
    if (auto* boss = other.Object().Find<BossHealth>()) boss->Damage(1);
    Settings::SoundHolder::PlayOneShotDistance(Object().Position(), _explosionClip);
    Instantiate(_destroyParticles, {.position = Object().Position()});
    Object().Destroy();
}

Task<> RocketMissile::BurnOut() {
    co_await Delay(_flightTime);
    Object().Destroy();
}

}  // namespace Cragspire::Levels::Prison
