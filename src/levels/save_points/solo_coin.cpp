/*
 * Lets a bot or the player take a coin once, and pays just the player.
 */
#include "levels/save_points/solo_coin.h"

#include "core/extensions/collider_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire {

void SoloCoin::Describe(Fields& fields) {
    fields("_coinGetEffect", _coinGetEffect.source);
    fields("_audioCoin", _audioCoin);
    fields("_coinCost", _coinCost);
    fields("_skinCoin", _skinCoin);
    fields("_effectParticle", _effectParticle);
    fields.Inject(_wallet);
}

void SoloCoin::OnTriggerEnter(Collider& other) {
    if (_isTaken) return;
    if (IsBot(other)) {
        Vanish();
    } else if (_wallet && other.Object().HasTag("Player")) {
        // Without a wallet this branch is skipped and the coin stays, rather than vanishing
        // unpaid.
        Vanish();
        Settings::SoundHolder::PlayOneShot(_audioCoin);
        _wallet->TryChangeCurrencyInt(CurrencyType::Coins, _coinCost);
    }
}

void SoloCoin::Vanish() {
    // The trigger's object remains after the looks are destroyed, so this flag is what stops a
    // second payment.
    _isTaken = true;
    if (_skinCoin) _skinCoin->Destroy();
    if (_effectParticle) _effectParticle->Object().Destroy();
    _coinGetEffect.PlayAt(Object().Position());
}

}  // namespace Cragspire
