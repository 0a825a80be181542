/*
 * Sends a burst of pooled icons across the screen, each as its own task run by the owner. Init
 * must come first, since it sets the owner and the pool. Animate starts all flights at once with
 * random offsets and durations, and a flight gives its icon back however it ends.
 */
#include "level12/animation/currency_take_animation.h"

#include "engine/animation/tween.h"
#include "engine/base/finally.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Cragspire::Levels::Level_12::Animation {

void CurrencyTakeAnimation::Describe(Fields& fields) {
    fields.Required("_coinTemplate", _coinTemplate);
    fields("_maxCoins", _maxCoins);
    fields("_moveDurationRange", _moveDurationRange);
    fields("_scaleDurationRange", _scaleDurationRange);
    fields("_moveEase", _moveEase);
    fields("_scaleEase", _scaleEase);
    fields("_spread", _spread);
}

void CurrencyTakeAnimation::Init(Component& owner, SceneObject& parent) {
    _owner = &owner;
    Ref<SceneObject> under = parent;
    // The pool's function holds `this`, so the animation must stay at the same address once this
    // has run.
    _pool.emplace(ObjectPool<Image>::Policy{
        .create = [this, under]() -> Image& {
            return Instantiate(_coinTemplate, {.parent = under.Get(), .active = false}).Get<Image>();
        },
        .onGet = [](Image& coin) { coin.Object().SetActive(true); },
        .onRelease = [](Image& coin) { coin.Object().SetActive(false); }});
}

void CurrencyTakeAnimation::Animate(Vec2 start, Vec2 target) {
    if (!_pool) return;
    // Handles of finished flights are dropped here, or the list would grow with each burst.
    _sequences.remove_if([](const TaskHandle& sequence) { return !sequence.IsRunning(); });
    for (int i = 0; i < _maxCoins; ++i) {
        Image& coin = _pool->Get();
        const Vec2 from = start + Vec2(Rng().Range(-_spread, _spread), Rng().Range(-_spread, _spread));
        const float flight = Rng().Range(_moveDurationRange);
        const float popIn = Rng().Range(_scaleDurationRange);
        _sequences.push_back(_owner->Start(Fly(coin, from, target, popIn, flight)));
    }
}

Task<> CurrencyTakeAnimation::Fly(Image& coin, Vec2 from, Vec2 target, float popIn, float flight) {
    // The Ref tells at the end whether the icon still exists.
    Ref<Image> icon = coin;
    // However the flight ends, the icon goes back: that is what killing a sequence does.
    Finally back([this, icon] {
        if (icon && _pool) _pool->Release(*icon);
    });
    Rect& rect = coin.Object().Get<Rect>();
    rect.SetScreenPosition(from);
    SceneObject& object = coin.Object();
    // A reused icon still has the scale of its last flight, so it is set to nothing before it pops
    // in.
    object.SetLocalScale(Vec3(0));
    co_await ScaleTo(object, Vec3(1), popIn).With(_scaleEase);
    // An ease such as InBack dips below zero at first; unclamped, -0.1 over 500 units draws the
    // icon 50 back from its start.
    co_await TweenFloat(0, 1, flight, [&rect, from, target](float t) {
        rect.SetScreenPosition(LerpUnclamped(from, target, t));
    }).With(_moveEase);
}

// The member list is emptied before the first cancel, so the loop walks a list of its own.
void CurrencyTakeAnimation::Stop() {
    // Each cancelled flight returns its icon as it ends.
    for (const TaskHandle& sequence : std::exchange(_sequences, {})) sequence.Cancel();
}

}  // namespace Cragspire::Levels::Level_12::Animation
