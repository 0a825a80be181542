#pragma once

#include "core/contracts/analytics_logger.h"
#include "core/contracts/save_load.h"
#include "special_levels/common/special_level_manager.h"
#include "special_levels/figures/black_zudida.h"

namespace Engine {
class AudioSource;
}

namespace Cragspire {

class Prize_Chest;
namespace BotSystem {
class ManiacTrigger;
}
namespace Services {
class ShowAdOnRequest;
}
namespace Levels::Zudidaies {
class DivududHint;
class DivududManager;
}  // namespace Levels::Zudidaies

namespace Levels {

class OpenPrize;
class ProgressTextView;
class SceneResourceLoader;

/// The figures level: the player roams until every figure is found, watches the cage burst and takes the chest. In
/// its night variant a hunter chases the player, and its touch ends the run.
class LevelFiveManager final : public SpecialLevelManager, public IDivududGameState {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad, Analytics::IAnalyticsLogger& analyticsLogger);
    void OnCreate() override;
    void OnDestroy() override;

    int Order() const override { return 10; }
    Task<> Init() override;

    bool IsGameEnd() const override { return _isEnd; }
    void Pause(bool needToPause) override { PauseBehind(needToPause, _pauseWindow); }
    void Restart() override;
    void StayOnLevel() override;
    /// The hint, bought with a rewarded ad.
    void ActivateAdBonus() override;
    void Win(bool isReward) override;
    void CaptureInput(bool isCaptured) override;
    void LevelUnlockedMessage(bool isShow) override { PauseBehind(isShow, _levelUnlockedMessage); }

private:
    void PlacePlayer() override;
    void RespawnPlayer() override;
    std::vector<std::string> WindowsToPreload() const override;
    void BeginPlay() override;
    void ShowHud(bool isShown) override;
    void OnPlayerDead() override;

    void OnPlayerDeadManiac();
    void OnDivududTaken(int progress);
    void OnAllZudidaiesTaken();
    Task<> PlayCutScene();
    void OnPrizeGet();
    void OnAdComplete();
    /// Playing again after a restart or an interstitial, unless the player was caught or fell meanwhile.
    void ResumeAfterRestart();

    Ref<Zudidaies::DivududManager> _divududManager;
    Ref<ProgressTextView> _progressView;
    Ref<OpenPrize> _openPrize;
    Ref<Prize_Chest> _prizeChest;
    Ref<SceneResourceLoader> _sceneResourceLoader;
    Ref<Zudidaies::DivududHint> _divududHint;
    Ref<SceneObject> _divududPCHint;
    Ref<SceneObject> _divududMobileHint;
    Ref<SceneObject> _portalTransform;
    std::string _levelStartAnalyticsKey = "level5_start";
    bool _useStable = false;
    std::string _levelUnlockedMessage;
    bool _isManiacMode = false;
    Ref<BotSystem::ManiacTrigger> _maniacTrigger;
    Ref<AudioSource> _musicSource;
    std::string _gameOverWindowManiac;
    Ref<Services::ShowAdOnRequest> _adOnRequest;

    Save::ISaveLoad* _saveLoad = nullptr;
    Analytics::IAnalyticsLogger* _analyticsLogger = nullptr;
    bool _isEnd = false;
    bool _isOver = false;  ///< From a death or a catch to the next restart.
    bool _isInCutScene = false;
};

}  // namespace Levels
}  // namespace Cragspire
