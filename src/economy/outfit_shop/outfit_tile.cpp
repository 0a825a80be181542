/*
 * Reads the parts of an outfit tile from content and switches its marks, which are separate
 * objects turned on and off.
 */
#include "economy/outfit_shop/outfit_tile.h"

#include "economy/outfits/outfit_info.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Cragspire::UI {

void OutfitTile::Describe(Fields& fields) {
    fields.Required("_getButton", _getButton);
    fields.Required("_outlineTransform", _outlineTransform);
    fields.Required("_lockTransform", _lockTransform);
    fields.Required("_checkTransform", _checkTransform);
    fields.Required("_iconImage", _iconImage);
    fields.Required("_backgroundImage", _backgroundImage);
}

void OutfitTile::Select(bool isSelected) {
    _outlineTransform->SetActive(isSelected);
}

void OutfitTile::Colour(const Items::OutfitInfo& outfit) {
    _backgroundImage->SetColor(outfit.IconColor());
    _iconImage->SetColor(outfit.OutfitColor());
}

// Sets both marks on each call, so they cannot show together: not owned with `withCheck` true
// gives the lock alone, owned with it false gives neither.
void OutfitTile::ShowOwned(bool isOwned, bool withCheck) {
    _lockTransform->SetActive(!isOwned);
    _checkTransform->SetActive(isOwned && withCheck);
}

}  // namespace Cragspire::UI
