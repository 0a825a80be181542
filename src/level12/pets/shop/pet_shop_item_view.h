#pragma once

#include "level12/common/icon_loader.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::Items {
class OutfitInfo;
}

namespace Cragspire::Levels::Level_12::Pet::Shop {

/// One row of the egg's table: the pet, on its rarity's colour, with its chance.
class PetShopItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override { _icon.Cancel(); }

    void Init(Items::OutfitInfo& outfit) { _associatedInfo = outfit; }
    void Build(float chance);
    Items::OutfitInfo* AssociatedInfo() const { return _associatedInfo.Get(); }

private:
    Ref<Image> _iconImage;
    Ref<Image> _backgroundImage;
    Ref<Text> _chanceOut;
    Ref<Items::OutfitInfo> _associatedInfo;
    IconLoader _icon;
};

}  // namespace Cragspire::Levels::Level_12::Pet::Shop
