#pragma once

#include "core/contracts/wallet.h"
#include "levels/spawned_effect.h"

namespace Cragspire {

/// A coin for the first character to touch it. Only the player is paid, and nothing is saved of the coin.
class SoloCoin final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override { _coinGetEffect.Destroy(); }

private:
    void Vanish();

    Levels::SpawnedEffect _coinGetEffect;
    SoundClip _audioCoin;
    int _coinCost = 5;
    Ref<SceneObject> _skinCoin;
    Ref<ParticleSystem> _effectParticle;
    IWallet* _wallet = nullptr;
    bool _isTaken = false;
};

}  // namespace Cragspire
