#pragma once

#include "core/contracts/ad.h"
#include "core/contracts/game_state.h"
#include "core/game.h"
#include "engine/ui/button.h"

namespace Cragspire::UI::Levels {

/// Base of the windows with a button to the main menu, which an interstitial precedes if the level asks for one.
class LeavingWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

protected:
    Cragspire::Levels::IGameState& GameState() const { return *_gameState; }

private:
    void OnMenuClick() const;

    Ref<Button> _toMenuButton;
    SceneRef _mainMenuReference;
    Ref<Cragspire::Levels::IGameState> _gameState;
    Ad::IAd* _ad = nullptr;
};

}  // namespace Cragspire::UI::Levels
