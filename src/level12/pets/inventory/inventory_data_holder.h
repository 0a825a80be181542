#pragma once

#include "core/messages/message.h"
#include "level12/pets/pet_save_data.h"

namespace Cragspire::Items {
class OutfitInfo;
}

namespace Cragspire::Levels::Level_12::Pet::Inventory::Messages {

/// The inventory or its worn set changed: the page rebuilds, the followers come again.
struct M_RefreshPetInventory {
    static MessageModule::MessageBroker& Broker() { return MessageModule::Message::PetInventory(); }
};

/// A pet was chosen in the inventory.
struct M_Selected {
    static MessageModule::MessageBroker& Broker() { return MessageModule::Message::PetInventory(); }
};

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory::Messages

namespace Cragspire::Levels::Level_12::Pet::Inventory {

struct PetSelectionData {
    PetRef SaveData;
    Ref<Items::OutfitInfo> ActiveOutfit;
};

/// The inventory's selection, which the merge control reads. The first holder is shared until it goes.
class InventoryDataHolder {
public:
    PetSelectionData CurrentSelectionData;

    InventoryDataHolder();
    ~InventoryDataHolder();
    InventoryDataHolder(const InventoryDataHolder&) = delete;
    InventoryDataHolder& operator=(const InventoryDataHolder&) = delete;

    /// The chosen pet's kind, or empty.
    static std::string CurrentId();
    static PetRef CurrentData();

private:
    bool _isShared = false;
};

/// Writes the selection.
class PetSelectionService {
public:
    explicit PetSelectionService(InventoryDataHolder& holder) : _inventoryDataHolder(holder) {}

    /// Announces the choice.
    void SetPreview(Items::OutfitInfo* info);
    void SetCurrent(PetRef pet) { _inventoryDataHolder.CurrentSelectionData.SaveData = std::move(pet); }

private:
    InventoryDataHolder& _inventoryDataHolder;
};

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
