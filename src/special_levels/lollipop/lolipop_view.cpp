/*
 * Shows one lollipop through its life on a table: normal, perhaps poisoned, then eaten. Being
 * poisoned and looking poisoned are kept apart, so a lollipop can be deadly while its look stays
 * normal. Show switches between the two looks, and the flags decide which crumbs Eat leaves.
 */
#include "special_levels/lollipop/lolipop_view.h"

#include "engine/animation/shake.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"

namespace Cragspire::Levels::VenomLolipop {

void LolipopView::Describe(Fields& fields) {
    fields.Required("_standardGraphics", _standardGraphics);
    fields.Required("_venomGraphics", _venomGraphics);
    fields.Required("_collider", _collider);
    fields("_eatDuration", _eatDuration);
    fields("_duration", _duration);
    fields.Required("_venomParticles", _venomParticles);
    fields.Required("_venomEatParticles", _venomEatParticles);
    fields.Required("_normalEatParticles", _normalEatParticles);
}

Vec3 LolipopView::LolipopSize() const {
    return _collider->Size();
}

void LolipopView::Show(const SceneObject* graphics) {
    _standardGraphics->SetActive(_standardGraphics == graphics);
    _venomGraphics->SetActive(_venomGraphics == graphics);
}

void LolipopView::SetVenomSilent(bool isBot) {
    _isVenom = true;
    // Once a bot has poisoned it the mark stays, even if the human poisons the same one later.
    _isBotVenom |= isBot;
}

Task<> LolipopView::SetVenom(bool isBot) {
    // The flags are set before the shake, so it counts as poisoned while it still looks normal.
    SetVenomSilent(isBot);
    co_await Select();
    Show(_venomGraphics.Get());
    _venomParticles->Play();
}

Task<> LolipopView::Select() {
    co_await ShakeScale(Object(), {.seconds = _duration, .strength = Vec3(0.5F)});
}

Task<> LolipopView::Eat(bool needToSelect, Vec3 posToMove) {
    if (needToSelect) co_await Select();
    co_await MoveTo(Object(), posToMove, _eatDuration);
    // Hides the looks and leaves the object itself active, because the crumbs created next are its
    // children.
    Show(nullptr);
    const Placement here{.parent = &Object(), .position = posToMove, .rotation = Quat()};
    Instantiate(_isVenom ? _venomEatParticles : _normalEatParticles, here).Get<ParticleSystem>().Play();
}

}  // namespace Cragspire::Levels::VenomLolipop
