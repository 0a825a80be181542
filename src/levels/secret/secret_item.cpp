/*
 * Runs a secret item that offers a mask through a window, together with the windows that restart
 * the game. The item removes itself once the mask is owned, whether at the start or later.
 * Entering it opens the window, and a flag holds back repeats until the game state reports a
 * restart.
 */
#include "levels/secret/secret_item.h"

#include "core/extensions/collider_extensions.h"
#include "economy/items/shop_items_container.h"
#include "engine/physics/collider.h"
#include "levels/bob_and_spin.h"

namespace Cragspire {

void SecretItem_CheaterMask::Describe(Fields& fields) {
    fields("speed", speed);
    fields("height", height);
    fields.Required("_maskId", _maskId);
    fields.Required("_secretWindow", _secretWindow);
    fields.Required("_rewardWindow", _rewardWindow);
}

void SecretItem_CheaterMask::Construct(IWindowRequest& windowRequest, Levels::IGameState& gameState) {
    _windowRequest = &windowRequest;
    windowRequest.Preload(this, {_secretWindow, _rewardWindow});
    gameState.OnRestarted.Subscribe(this, [this] { _isEntered = false; });
}

void SecretItem_CheaterMask::OnStart() {
    // The height is stored once and passed to each bob, so the motion has a fixed base instead of
    // starting from the last frame's height.
    pos = Object().Position();
    Items::ShopItem& mask = Items::ShopItemsContainer::RequireShopItem(_maskId);
    if (mask.IsBought()) return Object().Destroy();
    // Covers a purchase made while the item is in the scene; the check above covers an earlier
    // one.
    mask.WhenBought(this, [this] { Object().Destroy(); });
}

void SecretItem_CheaterMask::Update() {
    Levels::BobAndSpin(Object(), pos.y, speed, height);
}

void SecretItem_CheaterMask::OnTriggerEnter(Collider& other) {
    // The flag is exchanged after the player test, so a bot passing through does not use up the
    // one opening.
    if (IsPlayer(other) && !std::exchange(_isEntered, true))
        _windowRequest->OpenWindow(_secretWindow, WindowType::Additive);
}

}  // namespace Cragspire

namespace Cragspire::Levels::Secret {

void RestartingWindow::Leave() {
    _gameState->Restart();
    _gameState->CaptureInput(false);
}

void SecretWindow::Describe(Fields& fields) {
    // The base class describes its fields too; without this call they would be left out.
    RestartingWindow::Describe(fields);
    fields.Operation("_btnDeclineSecretItem", this, &SecretWindow::_btnDeclineSecretItem);
}

void RewardSecretWindow::Describe(Fields& fields) {
    RestartingWindow::Describe(fields);
    fields.Operation("OkButtonClick", this, &RewardSecretWindow::OkButtonClick);
}

}  // namespace Cragspire::Levels::Secret
