#pragma once

#include "core/game.h"

namespace Cragspire::Items {

/// One thing to wear: what it looks like, which slot takes it and which item unlocks it.
class OutfitInfo final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::string& OutfitId() const { return _outfitId; }
    const Template& Asset() const { return _assetReference; }
    const Sprite& Texture() const { return _textureReference; }
    Color OutfitColor() const { return _outfitColor; }
    const Sprite& IconSprite() const { return _iconSpriteReference; }
    Color IconColor() const { return _iconColor; }
    const std::string& AssociatedItemId() const { return _associatedItemId; }
    const std::string& AssociatedKey() const { return _associatedKey; }

private:
    std::string _outfitId;  ///< The asset's name unless content says otherwise.
    Template _assetReference;
    Sprite _textureReference;
    Color _outfitColor = Colors::White;  ///< Also tints the icon.
    Sprite _iconSpriteReference;         ///< By default "art/outfits/" and the id.
    Color _iconColor = Colors::White;    ///< Of the tile behind the icon.
    std::string _associatedItemId;       ///< By default the outfit's id.
    std::string _associatedKey;
};

}  // namespace Cragspire::Items

namespace Cragspire {

/// Outfits that are put on together.
class OutfitPack final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<Items::OutfitInfo>>& Outfits() const { return _outfits; }

private:
    std::vector<Ref<Items::OutfitInfo>> _outfits;
};

}  // namespace Cragspire
