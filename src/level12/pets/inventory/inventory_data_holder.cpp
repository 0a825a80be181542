/*
 * Holds the inventory's current selection and lets code without a holder at hand read it through
 * static calls. The first holder built registers itself in shared state, and PetSelectionService
 * writes to whichever holder it was given.
 */
#include "level12/pets/inventory/inventory_data_holder.h"

#include "economy/outfits/outfit_info.h"

namespace Cragspire::Levels::Level_12::Pet::Inventory {
namespace {

struct State {
    InventoryDataHolder* instance = nullptr;
};

}  // namespace

InventoryDataHolder::InventoryDataHolder() {
    auto& state = Shared<State>();
    // A later holder does not replace the first, and the static readers do not see its selection.
    if (state.instance) return;
    state.instance = this;
    _isShared = true;
}

InventoryDataHolder::~InventoryDataHolder() {
    // Only the registered holder clears the pointer, so destroying a later one leaves the shared
    // selection in place.
    if (_isShared) Shared<State>().instance = nullptr;
}

std::string InventoryDataHolder::CurrentId() {
    const InventoryDataHolder* holder = Shared<State>().instance;
    if (!holder || !holder->CurrentSelectionData.ActiveOutfit) return {};
    return holder->CurrentSelectionData.ActiveOutfit->AssociatedItemId();
}

PetRef InventoryDataHolder::CurrentData() {
    const InventoryDataHolder* holder = Shared<State>().instance;
    return holder ? holder->CurrentSelectionData.SaveData : nullptr;
}

// Null keeps the earlier selection and sends nothing. SetCurrent sends no message, so call it
// first if listeners to M_Selected are to find the matching SaveData.
void PetSelectionService::SetPreview(Items::OutfitInfo* info) {
    if (!info) return;
    _inventoryDataHolder.CurrentSelectionData.ActiveOutfit = *info;
    MessageModule::Send(Messages::M_Selected{});
}

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
