/*
 * Runs a save point from loading to its being taken. Construct compares the saved progress with
 * this point's number and picks the look; OnStart and the trigger then rely on that result. A
 * touch by the player leads through VisitPlayer, which raises the progress, pays outside a
 * speed-run and then raises the events. Taking the coin removes its looks but not the object, so
 * bots can still set off the effect.
 */
#include "levels/save_points/coin.h"

#include "core/extensions/collider_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire {

void Coin::Describe(Fields& fields) {
    fields("savePoint", savePoint);
    fields("coinCost", coinCost);
    fields("CoinGetEffect", CoinGetEffect.source);
    fields("PoofEffect", PoofEffect.source);
    fields("SkinCoin", SkinCoin);
    fields("skinDiscette", skinDiscette);
    fields("_effectParticle", _effectParticle);
    fields("audioCoin", audioCoin);
    fields("audioGetSave", audioGetSave);
    fields("OnCoinTaken", OnCoinTaken);
    fields("OnReached", OnReached);
    fields.Inject(_logger);
    fields.Inject(_wallet);
    fields.Inject(_gameState);
}

void Coin::Construct(Save::ISaveLoad& saveLoad) {
    _progress = Levels::LevelProgress(saveLoad);
    // Measured while the skin still exists, because the effects need this place after it has been
    // destroyed.
    if (SkinCoin) _effectOffset = SkinCoin->Position() - Object().Position();

    // With progress 3, points up to 3 count as taken and point 4 is still there. In a speed-run
    // every point is there again.
    spawned = _progress.IsSpeedrun() || _progress.Reached() < savePoint;
    if (!spawned) {
        RemoveSkins();
    } else if (_progress.IsSpeedrun()) {
        if (SkinCoin) SkinCoin->SetActive(false);
        if (skinDiscette) skinDiscette->SetActive(true);
    }
}

void Coin::OnStart() {
    if (!spawned) OnReached.Raise();
}

void Coin::OnTriggerEnter(Collider& other) {
    SceneObject* visitor = &other.Object();
    // Entries that have become null are dropped first, so the list does not keep growing with
    // them.
    std::erase(_visitedGo, nullptr);
    if (std::ranges::any_of(_visitedGo, [&](const Ref<SceneObject>& seen) { return seen == visitor; })) return;

    // Bots are tested first and regardless of spawned, so each gets the effect once even at a
    // point taken earlier.
    if (IsBot(other)) {
        _visitedGo.emplace_back(visitor);
        CoinGetEffect.PlayAt(Object().Position() + _effectOffset);
    } else if (spawned && visitor->HasTag("Player")) {
        _visitedGo.emplace_back(visitor);
        VisitPlayer();
    }
}

void Coin::VisitPlayer() {
    RemoveSkins();
    // Progress is raised before the events below, so their listeners find it up to date. After the
    // game's end it stays as it was.
    if (!_gameState->IsGameEnd()) _progress.RaiseTo(savePoint);
    if (_progress.IsSpeedrun()) {
        Settings::SoundHolder::PlayOneShot(audioGetSave);
        PoofEffect.PlayAt(Object().Position() + _effectOffset);
    } else {
        Pay();
    }
    OnReached.Raise();
    OnCoinTaken.Raise();
}

void Coin::Pay() {
    // The end of the game stops the analytics entry, not the payment.
    if (!_gameState->IsGameEnd()) {
        _logger->Log("Progress", World::Current().SceneName(), fmt::format("point_{}", savePoint),
                     Analytics::Networks::GameStats);
    }
    Settings::SoundHolder::PlayOneShot(audioCoin);
    CoinGetEffect.PlayAt(Object().Position() + _effectOffset);
    // The wallet asks for a write, so the coins and the progress reach the disk together.
    _wallet->TryChangeCurrencyInt(CurrencyType::Coins, coinCost);
}

void Coin::RemoveSkins() const {
    if (SkinCoin) SkinCoin->Destroy();
    if (skinDiscette) skinDiscette->Destroy();
    if (_effectParticle) _effectParticle->Object().Destroy();
}

void Coin::SetParticleActive(bool isActive) const {
    if (_effectParticle) _effectParticle->Object().SetActive(isActive);
}

void Coin::OnDestroy() {
    CoinGetEffect.Destroy();
    PoofEffect.Destroy();
}

}  // namespace Cragspire
