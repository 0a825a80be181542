#pragma once

#include "special_levels/figures/black_zudida.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Cragspire::UI::Levels {

/// Tells that the black figure opened the night hunt; its one button plays on.
class DivududLevelUnlockedMessageWindow final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Outside the figures level there is no one to resume, and the button does nothing.
    void Construct(Cragspire::Levels::IGameState& gameState);
    void OnEnable() override;

private:
    Ref<Button> _okButton;
    Cragspire::Levels::IDivududGameState* _gameState = nullptr;
};

/// On the night hunt's card: its button while the hunt is open, else the words that tell how to open it.
class ManiacItemEnabler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Button> _button;
    Ref<Text> _lock;
};

}  // namespace Cragspire::UI::Levels
