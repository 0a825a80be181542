#pragma once

#include "core/contracts/save_load.h"
#include "core/contracts/window_request.h"
#include "level12/pets/pet_save_data.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Cragspire::Input {
class PlayerInputSystem;
}

namespace Cragspire::Levels::Level_12::Pet::Inventory {

class PetInventoryItemView;

/// Puts the chosen pet on, or takes it off.
class EquipButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void SetKey(const PetRef& pet, PetInventoryItemView& tile);

private:
    void OnClick();
    void UpdateLabel();

    Ref<Button> _button;
    Ref<Text> _output;
    std::string _takeOffLocalizationKey;
    std::string _putOnLocalizationKey;
    Save::ISaveLoad* _saveLoad = nullptr;
    PetRef _key;
    Ref<PetInventoryItemView> _view;
};

/// Wears the pets with the highest multipliers.
class EquipBestButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Button> _button;
};

/// Lets the chosen pet go, without asking.
class DeleteButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Button> _button;
};

/// Opens the inventory from the level's screen, and with its key on a desktop.
class OpenInventoryButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct();
    void Update() override;

private:
    void Open() { _windowRequest->OpenWindow(_shopWindowId, WindowType::Single); }

    Ref<Button> _button;
    std::string _shopWindowId;
    Ref<IWindowRequest> _windowRequest;
    Input::PlayerInputSystem* _inputManager = nullptr;
};

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
