#pragma once

#include "levels/windows/leaving_window.h"

namespace Engine {
class Text;
}

namespace Cragspire::UI {
class AdRewardButton;
}

namespace Cragspire::UI::Levels {

/// After a death: try again, leave, or earn the level's bonus with a rewarded ad.
class GameOverWindow : public LeavingWindow {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

protected:
    virtual void OnClick() { GameState().Restart(); }
    virtual void OnBonusClick() { GameState().ActivateAdBonus(); }

private:
    Ref<Button> _restartButton;
    Ref<AdRewardButton> _bonusButton;
};

/// Its rewarded ad only restarts.
class ManiacGameOverWindow final : public GameOverWindow {
protected:
    void OnBonusClick() override { GameState().Restart(); }
};

/// Shows the prize, to be claimed as it is or, larger, after a rewarded ad.
class WinWindow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<AdRewardButton> _adRewardButton;  ///< It must have no item of its own, or the prize is paid twice.
    Ref<Button> _standardRewardButton;
    Ref<Text> _coinsText;
    Ref<Text> _gemsText;
    Ref<Cragspire::Levels::IGameState> _gameState;
};

/// After the prize was claimed.
class EndWindow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Button> _stayButton;
    Ref<Cragspire::Levels::IGameState> _gameState;
};

}  // namespace Cragspire::UI::Levels
