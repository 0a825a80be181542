#pragma once

#include "core/contracts/ad.h"
#include "core/contracts/analytics_logger.h"
#include "core/contracts/game_state.h"
#include "core/contracts/input_ui_request.h"
#include "core/contracts/interface_controller.h"
#include "core/contracts/level_order.h"
#include "core/contracts/reward_timer.h"
#include "core/contracts/window_request.h"
#include "core/input/player_input_system.h"
#include "levels/level_progress.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Cragspire {
class Camera3D;
namespace Ad {
class BannerView;
}
namespace Items {
class ShopItem;
}
namespace Levels {
class PlayerView;
}
namespace Services {
class ShowAdOnRequest;
}
namespace UI::Levels {
class LinesAnimation;
}
}  // namespace Cragspire

namespace GameInitiations::Level {

using namespace Cragspire;

/// The manager of a level of save points: it places the player, counts the progress, and owns pause, death, restart,
/// the rewarded skip and the win.
class LevelInit : public Component, public Levels::ILevelOrder, public Levels::IGameState, public IInterfaceController {
public:
    Ref<SceneObject> startPoint;
    /// Entry i is the pose of save point i; for 0 `startPoint` is used instead. Where content gives no list, it is
    /// made of the scene's save points, which must be numbered from 1 without a gap.
    std::vector<Ref<SceneObject>> oPoints;

    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);
    int Order() const override { return 10; }
    Task<> Init() override;
    void Update() override;
    void OnDestroy() override;

    bool NeedToShowAd() const override;
    bool IsBonusDisabled() const override { return _isBonusDisabled; }
    bool IsPaused() const override { return _isPaused; }
    bool IsGameEnd() const override { return _isEndPoint; }
    Levels::PrizeAmounts PrizeCurrency() const override;
    void Restart() override;
    void StayOnLevel() override;
    void Pause(bool needToPause) override;
    void CaptureInput(bool isCaptured) override;
    /// Carries the player to the next save point.
    void ActivateAdBonus() override { SkipTo(GetSavePoint() + 1); }
    void Win(bool isReward) override;

    void HideAll() override;
    void Show() override;
    void EnableInterface(bool isActive);

    /// The save point to stand at: the stored one, kept within the level's.
    int GetSavePoint() const { return _progress.Reached(LastPoint()); }
    void MoveToLevelPoint(bool firstStart);
    void SpawnOnLastPoint();
    /// To the entry `pos` of `oPoints`, counted from 1. Any other number does nothing.
    void Teleport(int pos);

    void GetPrize();
    void OnPlayerDead();
    void DisablePlayerInput();
    void EnablePlayerInput();
    /// Holds play and hides the player, while a shop is open in the level.
    void PausePlayerState(bool isPaused);
    void InvokeOnPauseChanged() const { OnPauseChanged.Raise(_isPaused); }

    void _btnResume();
    void _btnToMenu();
    /// Offers a rewarded ad for the next save point.
    void _btnSkipStage();
    void _btnDeclineSecretItem();

protected:
    void ScreenOnPause();
    void ScreenOutPause();
    void CloseGameOverWindow() const { _windowRequest->CloseWindow(_gameOverWindow, WindowType::Single); }
    /// Ends a pause or a game over, and says so.
    void ResumePlay();
    Levels::PlayerView& View() const { return *_playerPC; }

private:
    void DescribeOperations(Fields& fields);
    void CollectSavePoints();
    int LastPoint() const { return std::max(static_cast<int>(oPoints.size()) - 1, 0); }
    int ClampToPoints(int point) const { return std::clamp(point, 0, LastPoint()); }
    const SceneObject& PoseOf(int point) const {
        return point == 0 ? *startPoint : *oPoints[static_cast<size_t>(point)];
    }
    SceneObject& PlayerObject() const;
    void ShowProgress();
    void LogStart() const;
    void BeginPlay();
    void SetPaused(bool isPaused);
    void SetScreenFree(bool isFree);
    void SetBanner(bool isShown) const;
    void SkipTo(int point);
    Task<> SkipMove(int point);

    std::string _standardWinItemId;
    std::string _rewardWinItemId;
    int PointsOnLvl = 0;  ///< The counter's total; 0 takes it from `oPoints`.
    Ref<SceneObject> StandartObjects;
    Ref<SceneObject> Interface_Standart;
    Ref<Text> pointsCount;
    Ref<Image> imgFillCounter;
    Ref<Ad::BannerView> BannerView;
    Ref<Camera3D> CameraPC;
    Ref<UI::Levels::LinesAnimation> _linesAnimation;
    Ref<Services::ShowAdOnRequest> _adOnRequest;
    Ref<Levels::PlayerView> _playerPC;
    SoundClip audioRestart;
    SoundClip audioPrize;
    SoundClip audioDeath;
    bool _needToShowAd = false;
    float _timeToShowAd = 60;  ///< Seconds of play between the interstitials of two restarts.
    std::string _pauseWindow;
    std::string _gameOverWindow;
    std::string _winWindow;
    std::string _endWindow;

    Ref<IInputUiRequest> _inputUiRequest;
    Ref<IWindowRequest> _windowRequest;
    Ad::IAd* _ad = nullptr;
    Ad::IRewardTimer* _rewardTimer = nullptr;
    Analytics::IAnalyticsLogger* _logger = nullptr;
    Save::ISaveLoad* _saveLoad = nullptr;
    Input::PlayerInputSystem* _playerInput = nullptr;
    Levels::LevelProgress _progress;
    Items::ShopItem* _standardWinItem = nullptr;
    Items::ShopItem* _rewardWinItem = nullptr;

    float ADtimer = 0;
    std::optional<int> _shownPoint;
    bool pause = false;  ///< Play is held: by the pause window, a game over or a shop.
    bool _isPaused = false;
    bool IsReadyToPause = false;
    bool _isInit = false;
    bool _isGameOver = false;
    bool _isEndPoint = false;
    bool _isPrizeClaimed = false;
    bool _isBonusDisabled = false;
    bool _needToShowWindow = true;  ///< False while the player has hidden the interface.
    TaskHandle _skip;
};

}  // namespace GameInitiations::Level
