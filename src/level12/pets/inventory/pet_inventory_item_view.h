#pragma once

#include "level12/common/icon_loader.h"
#include "level12/pets/pet_save_data.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::Items {
class OutfitInfo;
}

namespace Cragspire::Levels::Level_12::Pet::Inventory {

/// One owned pet in the inventory: its icon on its rarity's colour, its multiplier, and whether it is worn.
class PetInventoryItemView final : public Component {
public:
    Event<PetInventoryItemView&> ItemClicked;
    /// Raised by the tile that was selected; the others drop their outline.
    static Event<PetInventoryItemView&>& Selected();

    void Describe(Fields& fields) override;
    void OnDestroy() override { _icon.Cancel(); }

    void Build(Items::OutfitInfo& outfit);
    void Init(const PetSaveData& pet);
    void SetMarkActive(bool isActive);
    void Select();
    void ChooseItem() { ItemClicked.Raise(*this); }

    bool IconInitialized() const { return _icon.IconInitialized(); }
    Sprite Icon() const;
    Items::OutfitInfo* AssociatedInfo() const { return _associatedInfo.Get(); }

private:
    Ref<Button> _getButton;
    Ref<SceneObject> _outlineTransform;
    Ref<SceneObject> _checkTransform;
    Ref<Image> _iconImage;
    Ref<Image> _backgroundImage;
    Ref<Text> _multiplierOut;
    Ref<Items::OutfitInfo> _associatedInfo;
    IconLoader _icon;
};

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
