/*
 * Draws one pet tile in the inventory: icon, rarity colour, multiplier, worn mark and selection
 * outline. Build ties the tile to an outfit and connects its events, and Init then fills in what
 * depends on the saved pet. Tiles share one Selected event, through which a newly selected tile
 * makes the others drop their outlines.
 */
#include "level12/pets/inventory/pet_inventory_item_view.h"

#include "core/extensions/number_format.h"
#include "economy/outfits/outfit_info.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level12/pets/pet_tables.h"

namespace Cragspire::Levels::Level_12::Pet::Inventory {
namespace {

// Gives the event a type of its own, by which Shared finds the one instance.
struct SelectedEvent {
    Event<PetInventoryItemView&> event;
};

}  // namespace

Event<PetInventoryItemView&>& PetInventoryItemView::Selected() {
    return Shared<SelectedEvent>().event;
}

void PetInventoryItemView::Describe(Fields& fields) {
    fields.Required("_getButton", _getButton);
    fields.Required("_outlineTransform", _outlineTransform);
    fields.Required("_checkTransform", _checkTransform);
    fields.Required("_iconImage", _iconImage);
    fields.Required("_backgroundImage", _backgroundImage);
    fields("_multiplierOut", _multiplierOut);
}

// Call this once per tile and before Init: a second call would subscribe the handlers again, and
// Init needs the outfit stored here to find the pet's kind.
void PetInventoryItemView::Build(Items::OutfitInfo& outfit) {
    _associatedInfo = outfit;
    _icon.LoadIconOf(*this, *_iconImage, outfit);
    _getButton->OnClick.Subscribe(this, [this] { ChooseItem(); });
    Selected().Subscribe(this, [this](PetInventoryItemView& tile) {
        // The comparison is by address, so two tiles of the same kind still count as different.
        if (&tile != this) _outlineTransform->SetActive(false);
    });
}

void PetInventoryItemView::Init(const PetSaveData& pet) {
    // Without an outfit or a known kind, the background keeps the colour it had.
    if (const auto* kind = _associatedInfo ? RewardMultiplier::FindPet(_associatedInfo->AssociatedItemId()) : nullptr)
        _backgroundImage->SetColor(RewardMultiplier::GetRareData(pet, kind->Rare).Color);
    if (_multiplierOut) _multiplierOut->SetText("x" + Tools::Format(pet.Multiplier));
}

void PetInventoryItemView::SetMarkActive(bool isActive) {
    _checkTransform->SetActive(isActive);
}

// If A is outlined and B is selected, B lights up first; the event then reaches both, A turns its
// outline off and B ignores its own call.
void PetInventoryItemView::Select() {
    _outlineTransform->SetActive(true);
    Selected().Raise(*this);
}

// Returns whatever sprite the image holds at the time of the call.
Sprite PetInventoryItemView::Icon() const {
    return _iconImage->GetSprite();
}

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
