#pragma once

#include "core/game.h"

namespace Engine {
class ParticleSystem;
}

namespace Cragspire {
namespace Levels {

/// The district of the figures level that a figure or a place for one belongs to.
enum class ZudidaZone { Islands = 0, Castle = 1, Construction = 2, Toys = 3 };

/// A place where a figure of its district may be put at the level's start.
class ZudidaSpawnPoint final : public Component {
public:
    void Describe(Fields& fields) override;

    ZudidaZone Zone() const { return _zone; }
    Vec3 Position() const { return Object().Position() + _offset; }

private:
    ZudidaZone _zone = ZudidaZone::Islands;
    Vec3 _offset{0};
};

}  // namespace Levels

/// One collectible figure. The player's touch collects it and sends its model to its display place; a bot's touch only
/// shows the sparkle, once for each bot.
class Divudud final : public Component {
public:
    Event<int> OnDivududGet;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    bool HasTaken() const { return _hasTaken; }
    void SetHasTaken(bool hasTaken) { _hasTaken = hasTaken; }
    bool CanChangeSpawnPoint() const { return _canChangeSpawnPoint; }
    int Index() const { return _divududIndex; }
    Levels::ZudidaZone Zone() const { return _zone; }

    /// Collects it now, with its effects.
    void GetLocal();
    /// Marks it collected, silently: it was collected on an earlier visit.
    void GetDivudud();

private:
    void ShowCollected() const;
    void PlayPickupEffect() const;

    bool _hasTaken = false;
    Levels::ZudidaZone _zone = Levels::ZudidaZone::Islands;
    Ref<SceneObject> _finalPos;  ///< The display place; without one the model is hidden.
    Ref<SceneObject> _visualTransform;
    Ref<ParticleSystem> _normalParticles;
    Ref<ParticleSystem> _getParticles;
    int _divududIndex = 0;  ///< Its bit in the saved mask, 0 to 31.
    bool _canChangeSpawnPoint = true;
    bool _needToIgnoreOtherObjects = false;
    std::vector<Ref<SceneObject>> _visitedGO;
};

}  // namespace Cragspire
