#pragma once

#include <list>

#include "core/game.h"
#include "engine/animation/ease.h"
#include "engine/base/object_pool.h"

namespace Engine {
class Image;
}

namespace Cragspire::Levels::Level_12::Animation {

/// A flight of coin icons: each pops in near the start and then flies to the target, and goes back to its pool.
class CurrencyTakeAnimation {
public:
    void Describe(Fields& fields);

    /// `owner` ends the flights; the icons are made under `parent`.
    void Init(Component& owner, SceneObject& parent);
    /// From one place on the screen to another.
    void Animate(Vec2 start, Vec2 target);
    void Stop();

private:
    Task<> Fly(Image& coin, Vec2 from, Vec2 target, float popIn, float flight);

    Template _coinTemplate;
    int _maxCoins = 10;
    Vec2 _moveDurationRange{0.3F, 0.6F};   ///< Seconds.
    Vec2 _scaleDurationRange{0.3F, 0.6F};  ///< Seconds.
    Ease _moveEase = Ease::InBack;
    Ease _scaleEase = Ease::OutBounce;
    float _spread = 200;  ///< Units of the screen, on each axis.

    Component* _owner = nullptr;
    std::optional<ObjectPool<Image>> _pool;
    std::list<TaskHandle> _sequences;
};

}  // namespace Cragspire::Levels::Level_12::Animation
