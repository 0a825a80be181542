#pragma once

#include "core/game.h"
#include "engine/base/object_pool.h"

namespace Engine {
class Container;
}

namespace Cragspire::Levels::DontMove {

/// The watcher's gun. Each shot flies from the muzzle after its target, and fells it where it has got to.
class Killer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    /// Shoots one character, by its root.
    void Kill(SceneObject& target);
    /// The bullets in flight vanish, and hit nobody.
    void Disarm();

private:
    Task<> Fly(Ref<SceneObject> bullet, Ref<SceneObject> target);
    void Hit(SceneObject& target);
    void Land(SceneObject& bullet);

    Template _bullet;
    Ref<SceneObject> _startPos;  ///< The muzzle.
    Template _poofParticles;
    float _bulletFlyDuration = 0.5F;  ///< Seconds; a runner gains a step on it for each tenth.
    Template _killSound;              ///< An object with an `AudioSource` that plays as it is enabled.
    Ref<Engine::Container> _objectResolver;

    ObjectPool<SceneObject> _bulletsPool{{.create = [this]() -> SceneObject& { return CreateBullet(); },
                                          .onGet = [](SceneObject& bullet) { bullet.SetActive(true); },
                                          .onRelease = [](SceneObject& bullet) { bullet.SetActive(false); }}};
    std::vector<Ref<SceneObject>> _inFlight;
    Lifetime _flights;

    SceneObject& CreateBullet();
};

}  // namespace Cragspire::Levels::DontMove
