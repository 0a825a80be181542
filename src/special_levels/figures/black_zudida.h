#pragma once

#include "core/contracts/game_state.h"
#include "levels/choice/level_info.h"

namespace Engine {
class ParticleSystem;
}

namespace Cragspire::Levels {

/// What the black figure asks of the level's manager.
class IDivududGameState {
public:
    virtual ~IDivududGameState() = default;
    /// Pauses behind the level-unlocked window, when pausing is allowed now.
    virtual void LevelUnlockedMessage(bool isShow) = 0;
};

/// The hidden black figure, which opens the night hunt until the game is closed. It is never saved.
class BlackZudida final : public Component {
public:
    Event<> Taken;

    /// Since the game started.
    static bool HasTaken() { return Shared<Found>().hasTaken; }
    static void SetHasTaken(bool hasTaken) { Shared<Found>().hasTaken = hasTaken; }

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    struct Found {
        bool hasTaken = false;
    };

    Ref<ParticleSystem> _normalParticles;
    Ref<ParticleSystem> _getParticles;
};

/// Puts the black figure at one of its places, unless it was found already.
class BlackZudidaManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameState& gameState);
    void OnCreate() override;

private:
    void OnTaken();

    Ref<BlackZudida> _zudida;
    std::vector<Ref<SceneObject>> _spawnPoints;
    Vec3 _spawnOffset{0, 0.5F, 0};
    IDivududGameState* _gameState = nullptr;
};

}  // namespace Cragspire::Levels

namespace Cragspire::Tools::ChooseLevelWindow::Access {

/// The night hunt is open once the black figure has been found since the game started.
class ManiacLevelAccessResolver final : public AccessResolver {
public:
    bool HasAccess() const override { return Levels::BlackZudida::HasTaken(); }
};

}  // namespace Cragspire::Tools::ChooseLevelWindow::Access
