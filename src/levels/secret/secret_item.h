#pragma once

#include "core/contracts/game_state.h"
#include "core/contracts/window_request.h"
#include "core/window_tools/window_id.h"

namespace Cragspire {

/// A hidden pickup that offers the mask, once until the level restarts. It is gone when the mask is owned.
class SecretItem_CheaterMask final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IWindowRequest& windowRequest, Levels::IGameState& gameState);
    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float speed = 5;      ///< Of the bob, in radians a second.
    float height = 0.3F;  ///< Metres.
    Vec3 pos{0};
    std::string _maskId;
    WindowID _secretWindow;
    WindowID _rewardWindow;
    IWindowRequest* _windowRequest = nullptr;
    bool _isEntered = false;
};

}  // namespace Cragspire

namespace Cragspire::Levels::Secret {

/// A window that holds the controls while it is up, and sends the player back to the last save point when it is left.
class RestartingWindow : public Component {
public:
    void Describe(Fields& fields) override { fields.Inject(_gameState); }
    void OnEnable() override { _gameState->CaptureInput(true); }

protected:
    void Leave();

private:
    Ref<IGameState> _gameState;
};

/// Offers the secret item.
class SecretWindow final : public RestartingWindow {
public:
    void Describe(Fields& fields) override;
    void _btnDeclineSecretItem() { Leave(); }
};

/// Shows the secret item that was won.
class RewardSecretWindow final : public RestartingWindow {
public:
    void Describe(Fields& fields) override;
    void OkButtonClick() { Leave(); }
};

}  // namespace Cragspire::Levels::Secret
