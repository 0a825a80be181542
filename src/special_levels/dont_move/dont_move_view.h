#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace Cragspire::UI::Levels::DontMove {

/// The HUD's lamp, red or green, and the game's clock beside it.
class DontMoveView final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowRed() { Light(true, false); }
    void ShowGreen() { Light(false, true); }
    void Hide();
    bool ShowsRed() const { return _redTransform->IsActiveSelf(); }
    bool ShowsGreen() const { return _greenTransform->IsActiveSelf(); }
    /// Whole seconds, not rounded up.
    void UpdateTimer(float timeInSeconds);

private:
    void Light(bool red, bool green);

    Ref<SceneObject> _redTransform;
    Ref<SceneObject> _greenTransform;
    Ref<Text> _timerText;
};

}  // namespace Cragspire::UI::Levels::DontMove
