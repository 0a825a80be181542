#pragma once

#include "core/contracts/ad.h"
#include "core/contracts/game_state.h"
#include "core/game.h"

namespace Engine {
class Button;
class Camera;
}  // namespace Engine

namespace Cragspire::Services {

/// Asks for an interstitial when its button is clicked.
class ShowAdOnClick final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Levels::IGameState* gameState) { _gameState = gameState; }
    void OnEnable() override;

private:
    Ref<Button> _button;
    bool _needToCheckAdState = false;  ///< Only if the level wants one.
    bool _needToSkipAdditionalCondition = false;
    Ad::IAd* _ad = nullptr;
    Ref<Levels::IGameState> _gameState;
};

}  // namespace Cragspire::Services

namespace Cragspire::Levels {

/// Spares the work of cameras that a full-screen ad covers.
class OnAdCameraDisable final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Ad::IAd& ad);

private:
    std::vector<Ref<Camera>> _objectsToDisable;
};

}  // namespace Cragspire::Levels
