#pragma once

#include "core/game.h"
#include "engine/content/asset_id.h"

namespace Cragspire::Levels::Prison {

/// What the launcher fires. It bursts on scenery, on bots and on the boss, which loses a hit point.
class RocketMissile final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Start(BurnOut()); }
    void OnTriggerEnter(Collider& other) override;

private:
    Task<> BurnOut();

    Template _destroyParticles;
    SoundClip _explosionClip;
    float _flightTime = 5;  ///< Seconds after which one that hit nothing is gone.
    bool _hasBurst = false;
};

}  // namespace Cragspire::Levels::Prison
