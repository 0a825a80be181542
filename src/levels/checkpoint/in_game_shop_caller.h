#pragma once

#include "core/input/player_input_system.h"

namespace Engine {
class Button;
class VirtualCamera;
}  // namespace Engine

namespace GameInitiations::Level {
class LevelInit;
}

namespace Cragspire {

/// Opens the outfit shop inside a level. Behind a fade the player and the HUD go and the shop's camera takes over.
class InGameShopCaller final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    /// Does nothing during a fade, or while the player is not in control.
    void Show();

private:
    void Close();
    void Fade();
    void SetShopShown(bool isShown);
    void OnFadeEnd();

    Ref<SceneObject> _shopTransform;
    Ref<VirtualCamera> _virtualCamera;
    Ref<SceneObject> _interfaceTransform;        ///< Any HUD beyond the level's own.
    Ref<SceneObject> _mobileInterfaceTransform;  ///< The same, in the touch layout only.
    Ref<Button> _closeButton;
    Ref<GameInitiations::Level::LevelInit> _levelInit;
    Input::PlayerInputSystem* _playerInput = nullptr;
    Input::Input _key{"Shop"};  ///< While play goes on, the desktop layout has no cursor to press a button with.
    bool _isOpen = false;       ///< Open or opening.
    bool _isFading = false;
    Lifetime _fade;
};

}  // namespace Cragspire
