#pragma once

#include "core/contracts/game_state.h"
#include "core/contracts/input_ui_request.h"
#include "core/contracts/interface_controller.h"
#include "core/contracts/level_order.h"
#include "core/contracts/window_request.h"
#include "core/input/player_input_system.h"
#include "levels/player/player_view.h"

namespace Cragspire {
namespace Ad {
class BannerView;
}
namespace Items {
class ShopItem;
}
namespace UI::Levels {
class LinesAnimation;
}
}  // namespace Cragspire

namespace Cragspire::Levels {

/// What the managers of the special levels share: the start, pause, death, restart, the prize and the win. A level
/// overrides what it does otherwise, and builds that from the protected steps. One with a chest also derives from
/// `IPrizeView` and answers it with `ReachPrize`.
class SpecialLevelManager : public Component, public IGameState, public ILevelOrder, public IInterfaceController {
public:
    void Describe(Fields& fields) override;
    /// A derived `Construct` hides this one, and must call it.
    void Construct();
    void OnCreate() override;
    void OnDestroy() override;

    int Order() const override { return 5; }
    /// Loads `WindowsToPreload`, calls `BeginPlay`, and lifts the transition half a second later.
    Task<> Init() override;

    bool NeedToShowAd() const override { return true; }
    bool IsBonusDisabled() const override { return false; }
    bool IsPaused() const override { return _isPaused; }
    bool IsGameEnd() const override { return false; }
    PrizeAmounts PrizeCurrency() const override;
    std::string LevelItem() const override { return _levelItemId; }

    void Restart() override;
    /// Respawns the player where it stands.
    void StayOnLevel() override;
    void Pause(bool needToPause) override { PauseBehind(needToPause, _pauseWindow); }
    void CaptureInput(bool isCaptured) override;
    /// Grants the win item and opens the end window, or the game-over window if the player died since the prize.
    void Win(bool isReward) override;

    void HideAll() override;
    void Show() override;

protected:
    // What a level may replace.

    /// At creation. Builds the player at `_startTransform`.
    virtual void PlacePlayer();
    /// For `Restart`. Brings the player back at `_startTransform`.
    virtual void RespawnPlayer();
    /// The pause, game-over, win and end windows, as far as they are named.
    virtual std::vector<std::string> WindowsToPreload() const;
    /// Hands over the controls, the HUD and the camera, and from then on listens for the player's death.
    virtual void BeginPlay();
    virtual void OnPlayerDead() { GameOver(_gameOverWindow); }
    /// Switches the HUD's objects. It is not called while the player has hidden the interface.
    virtual void ShowHud(bool isShown);

    // Steps.

    /// Also switches the banner, and tells the listeners.
    void SetPause(bool isPaused);
    void SetActiveUI(bool isActive);
    /// Frees the cursor, or lets the mouse turn the camera.
    virtual void SetCursor(bool isActive) const;
    void SetBanner(bool isShown) const;
    /// Freezes the controls, hides the HUD and frees the cursor.
    void HoldScreen();
    /// The opposite, which also ends the pause and closes every window. It leaves `_isReadyToPause` alone.
    void ReleaseScreen();
    /// `ReleaseScreen`, after which the game may be paused again.
    void ResumePlay();
    void PauseBehind(bool needToPause, const std::string& window);
    /// Stops play behind `window`. Between the prize and its claim that waits for the claim.
    void GameOver(const std::string& window);
    /// Holds the screen behind the win window until `Win`. It neither pauses nor touches the camera.
    void OfferPrize();
    /// `OfferPrize` with the prize's sound, a pause and a still camera.
    void ReachPrize();

    Ref<PlayerView> _playerView;
    Ref<SceneObject> _startTransform;  ///< The middle of the player's body: a metre above the floor.
    std::string _pauseWindow;
    std::string _gameOverWindow;
    std::string _winWindow;
    std::string _endWindow;

    Ref<IWindowRequest> _windowRequest;
    Ref<IInputUiRequest> _inputUiRequest;
    Input::PlayerInputSystem* _playerInput = nullptr;
    bool _isReadyToPause = false;

private:
    Ref<Ad::BannerView> _bannerView;
    Ref<SceneObject> _interfaceTransform;
    Ref<UI::Levels::LinesAnimation> _linesAnimation;  ///< Bars that close when play begins.
    std::string _normalItemId;
    std::string _rewardItemId;
    std::string _levelItemId;
    SoundClip _prizeSound;

    Items::ShopItem* _normalItem = nullptr;
    Items::ShopItem* _rewardItem = nullptr;
    bool _isPaused = false;
    bool _needToShowWindow = true;  ///< False while the player has hidden the interface.
    bool _isPrizeOffered = false;
    std::optional<std::string> _heldGameOver;  ///< The window of a death that waits for the claim.
};

}  // namespace Cragspire::Levels
