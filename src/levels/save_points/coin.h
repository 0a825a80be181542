#pragma once

#include "core/contracts/analytics_logger.h"
#include "core/contracts/game_state.h"
#include "core/contracts/wallet.h"
#include "levels/level_progress.h"
#include "levels/spawned_effect.h"

namespace Cragspire {

/// A save point. The player's first touch records the progress and pays; a bot's only shows the effect.
class Coin final : public Component {
public:
    Event<> OnCoinTaken;
    /// For its look: raised when it is taken, and at the start if it was taken on an earlier visit.
    Event<> OnReached;

    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

    int Index() const { return savePoint; }
    void ShowParticle() const { SetParticleActive(true); }
    void HideParticle() const { SetParticleActive(false); }

private:
    void VisitPlayer();
    void Pay();
    void RemoveSkins() const;
    void SetParticleActive(bool isActive) const;

    int savePoint = 0;
    int coinCost = 5;
    Levels::SpawnedEffect CoinGetEffect;
    Levels::SpawnedEffect PoofEffect;
    Ref<SceneObject> SkinCoin;
    Ref<SceneObject> skinDiscette;  ///< Its look in a speed-run.
    Ref<ParticleSystem> _effectParticle;
    SoundClip audioCoin;
    SoundClip audioGetSave;

    bool spawned = false;  ///< It was not yet reached when the scene loaded.
    Vec3 _effectOffset{0};
    std::vector<Ref<SceneObject>> _visitedGo;
    Levels::LevelProgress _progress;
    Analytics::IAnalyticsLogger* _logger = nullptr;
    IWallet* _wallet = nullptr;
    Ref<Levels::IGameState> _gameState;
};

}  // namespace Cragspire
