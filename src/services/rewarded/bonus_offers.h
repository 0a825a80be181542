#pragma once

#include "core/contracts/game_state.h"
#include "core/contracts/window_request.h"
#include "services/rewarded/ad_reward_button.h"

namespace Cragspire {

/// Turns a watched ad into the level's bonus.
class RopeBonusWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

protected:
    Levels::IGameState& GameState() const { return *_gameState; }
    virtual void OnBonusClick() { _gameState->ActivateAdBonus(); }

private:
    Ref<UI::AdRewardButton> _bonusButton;
    Ref<Levels::IGameState> _gameState;
};

/// Base of the offers that put a reward window over the game and wait for the player's answer.
class AdditiveBonusShow : public Component {
public:
    void Describe(Fields& fields) override;
    /// A derived class with a `Construct` of its own calls this one.
    void Construct() { _windowRequest->Preload(this, {_rewardWindow}); }

    const std::string& WindowId() const { return _rewardWindow; }
    /// True if an ad completed while the window was up; false if the window was left, or a new offer took its place.
    /// It ends with the flow that awaits it, and closes its window whichever way it ends.
    Task<bool> ShowRewardAd();

protected:
    std::string _rewardWindow;

private:
    Ref<IWindowRequest> _windowRequest;
    Ad::IAd* _ad = nullptr;
    int _offers = 0;
};

/// Tells when the player enters and leaves its trigger.
class AdBonusDisablerZone final : public Component {
public:
    Event<> OnPlayerEnter;
    Event<> OnPlayerExit;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Cragspire
