/*
 * Reads outfits and packs from content, then fills in the ids and the icon that an outfit left
 * out.
 */
#include "economy/outfits/outfit_info.h"

#include "engine/content/fields.h"

namespace Cragspire {

void Items::OutfitInfo::Describe(Fields& fields) {
    fields("_outfitId", _outfitId);
    fields("_assetReference", _assetReference);
    fields("_textureReference", _textureReference);
    fields("_outfitColor", _outfitColor);
    fields("_iconSpriteReference", _iconSpriteReference);
    fields("_iconColor", _iconColor);
    fields("_associatedItemId", _associatedItemId);
    fields.Required("_associatedKey", _associatedKey);
}

void Items::OutfitInfo::OnLoaded() {
    // The id has to be settled first, since both lines below build on it. An asset named "cap"
    // with nothing else set gets "cap" as outfit and item id, and the icon "art/outfits/cap".
    if (_outfitId.empty()) _outfitId = AssetName();
    if (_associatedItemId.empty()) _associatedItemId = _outfitId;
    if (!_iconSpriteReference) _iconSpriteReference = Sprite("art/outfits/" + _outfitId);
}

void OutfitPack::Describe(Fields& fields) {
    fields("_outfits", _outfits);
}

}  // namespace Cragspire
