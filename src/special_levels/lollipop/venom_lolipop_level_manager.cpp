/*
 * Pays for won duels and keeps the level going afterwards. OnPrizeGet freezes play for the prize,
 * and Win pays the claim, closes the windows and lets play go on.
 */
#include "special_levels/lollipop/venom_lolipop_level_manager.h"

#include "character/cameras/camera_3d.h"
#include "core/boot/full_load.h"
#include "engine/content/fields.h"

namespace Cragspire::Levels::VenomLolipop {

void VenomLolipopLevelManager::Describe(Fields& fields) {
    SpecialLevelManager::Describe(fields);
    fields.Required("_winCoinsCount", _winCoinsCount);
    fields.Required("_winDoubleCoinsCount", _winDoubleCoinsCount);
    fields.Inject(_wallet);
    fields.Operation("OnPrizeGet", this, &VenomLolipopLevelManager::OnPrizeGet);
}

void VenomLolipopLevelManager::OnDestroy() {
    // The player may have left from a chair, and the controls outlive the level.
    if (_inputUiRequest) _inputUiRequest->BlockPause(false);
    SpecialLevelManager::OnDestroy();
}

void VenomLolipopLevelManager::Win(bool isReward) {
    // A claim with a reward pays the second amount instead of the first, not on top of it.
    _wallet->TryChangeCurrencyInt(CurrencyType::Coins, isReward ? _winDoubleCoinsCount : _winCoinsCount);
    _windowRequest->CloseAllWindows();
    SetPause(false);
    // Takes back the block that OnPrizeGet set, so that the player can pause again.
    _isReadyToPause = true;
}

void VenomLolipopLevelManager::SetCursor(bool isActive) const {
    SpecialLevelManager::SetCursor(isActive);
    if (FullLoad::IsPC()) Log::Info("SetCursorManager: {}", isActive ? "True" : "False");
}

void VenomLolipopLevelManager::OnPrizeGet() {
    HoldScreen();
    SetPause(true);
    // Remains off until Win, so the prize's own pause is not mixed with one from the player.
    _isReadyToPause = false;
    Camera3D::SetCameraEnabled(false);
}

}  // namespace Cragspire::Levels::VenomLolipop
