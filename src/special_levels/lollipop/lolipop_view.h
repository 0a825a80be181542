#pragma once

#include "core/game.h"

namespace Engine {
class BoxCollider;
class ParticleSystem;
}  // namespace Engine

namespace Cragspire::Levels::VenomLolipop {

/// One lollipop on a table.
class LolipopView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { SetNormal(); }

    /// Whoever laid the poison.
    bool IsVenom() const { return _isVenom; }
    bool IsBotVenom() const { return _isBotVenom; }
    bool LooksPoisoned() const { return _venomGraphics->IsActiveSelf(); }
    Vec3 LolipopSize() const;

    void SetNormal() { Show(_standardGraphics.Get()); }
    /// Poisons it and shows nothing.
    void SetVenomSilent(bool isBot);
    /// Poisons it, shakes it and then shows the poison.
    Task<> SetVenom(bool isBot);
    Task<> Select();
    /// Flies to `posToMove` and vanishes in crumbs, which last until the object is destroyed.
    Task<> Eat(bool needToSelect, Vec3 posToMove);

private:
    /// Null hides both looks.
    void Show(const SceneObject* graphics);

    Ref<SceneObject> _standardGraphics;
    Ref<SceneObject> _venomGraphics;
    Ref<BoxCollider> _collider;  ///< What a tap must hit.
    float _eatDuration = 0.5F;   ///< Seconds of the flight to the eater.
    float _duration = 0.5F;      ///< Seconds of the shake.
    Ref<ParticleSystem> _venomParticles;
    Template _venomEatParticles;
    Template _normalEatParticles;

    bool _isVenom = false;
    bool _isBotVenom = false;
};

}  // namespace Cragspire::Levels::VenomLolipop
