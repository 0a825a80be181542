/*
 * Declares the button that wears the selected tile's wings, driven by the page through Init and
 * UpdateVisible.
 */
#pragma once

#include "core/contracts/save_load.h"
#include "economy/outfits/character_outfit.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Cragspire::Levels::Level_12::Wings {

class WingsShopItemView;

/// Puts on again a pair that is bought and not worn.
class WingEquipButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    void Init(WingsShopItemView* view);
    void UpdateVisible();
    void OnEquip();

private:
    Ref<Button> _button;
    Ref<Text> _out;
    std::string _equipLocalizationKey;
    Ref<Character::CharacterOutfit> _characterOutfit;
    Save::ISaveLoad* _saveLoad = nullptr;
    // Null until Init; without it a click does nothing.
    Ref<WingsShopItemView> _view;
    // The wings slot, found by the first UpdateVisible that succeeds and reused afterwards.
    Ref<Character::CharacterOutfit::KeyOutfitInfo> _info;
};

}  // namespace Cragspire::Levels::Level_12::Wings
