/*
 * Handles the inventory's buttons: wearing or taking off a pet, wearing the best ones, deleting
 * one and opening the window. The three that change pets work through PetSaveHolder and then send
 * M_RefreshPetInventory, so that listeners reread the result. EquipButton has its pet handed to it
 * through SetKey, while DeleteButton reads the shared selection at the click.
 */
#include "level12/pets/inventory/inventory_buttons.h"

#include <algorithm>

#include "core/boot/full_load.h"
#include "core/input/player_input_system.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level12/pets/inventory/inventory_data_holder.h"
#include "level12/pets/inventory/pet_inventory_item_view.h"
#include "level12/pets/pet_save_holder.h"

namespace Cragspire::Levels::Level_12::Pet::Inventory {

using Shop::PetSaveHolder;

void EquipButton::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_output", _output);
    fields.Required("_takeOffLocalizationKey", _takeOffLocalizationKey);
    fields.Required("_putOnLocalizationKey", _putOnLocalizationKey);
    fields.Inject(_saveLoad);
}

void EquipButton::OnEnable() {
    _button->OnClick.Subscribe(WhileEnabled(), [this] { OnClick(); });
}

void EquipButton::SetKey(const PetRef& pet, PetInventoryItemView& tile) {
    const std::optional<PetList> equipped = PetSaveHolder::GetEquip();
    const int count = equipped ? static_cast<int>(equipped->size()) : 0;
    // A full set hides the button only for a pet that is not worn. With 3 of 3 worn, a worn pet
    // still shows it, so that a place can be freed. A null pet counts as not worn.
    const bool isFull = count >= PetSaveHolder::MaxEquip() && !(pet && pet->IsEquip);
    _button->Object().SetActive(!isFull);
    if (isFull) return;
    _key = pet;
    _view = tile;
    UpdateLabel();
}

void EquipButton::UpdateLabel() {
    if (_key) _output->SetKey(_key->IsEquip ? _takeOffLocalizationKey : _putOnLocalizationKey);
}

void EquipButton::OnClick() {
    if (!_key) return;
    const bool isDone = _key->IsEquip ? PetSaveHolder::TryTakeOff(_key) : PetSaveHolder::TryPutOn(_key);
    // The flag is read again after the call, so the mark shows the new state; a refused change
    // leaves the mark alone.
    if (isDone && _view) _view->SetMarkActive(_key->IsEquip);
    _saveLoad->Push();
    MessageModule::Send(Messages::M_RefreshPetInventory{});
    UpdateLabel();
}

void EquipBestButton::Describe(Fields& fields) {
    fields.Required("_button", _button);
}

void EquipBestButton::OnEnable() {
    _button->OnClick.Subscribe(WhileEnabled(), [] {
        // All pets come off first; otherwise one worn before but outside the new best set would
        // keep its flag and exceed the limit.
        PetSaveHolder::TakeOffAll();
        const PetList pets = SortedByMultiplier(PetSaveHolder::GetAllPetKey());
        // A negative limit is raised to 0 before the cast, as it would become a huge unsigned
        // number. With a limit of 3, five pets give 3 and two pets give 2.
        const size_t worn = std::min(pets.size(), static_cast<size_t>(std::max(PetSaveHolder::MaxEquip(), 0)));
        for (size_t i = 0; i < worn; ++i) pets[i]->IsEquip = true;
        // The flags were set directly on the pets, so saving and announcing the change have to be
        // done here.
        PetSaveHolder::Save();
        PetSaveHolder::SendEquipChanged();
        MessageModule::Send(Messages::M_RefreshPetInventory{});
    });
}

void DeleteButton::Describe(Fields& fields) {
    fields.Required("_button", _button);
}

void DeleteButton::OnEnable() {
    _button->OnClick.Subscribe(WhileEnabled(), [] {
        // The local reference keeps the pet alive while it is being removed.
        const PetRef pet = InventoryDataHolder::CurrentData();
        if (!pet) return;
        PetSaveHolder::RemovePet(pet);
        MessageModule::Send(Messages::M_RefreshPetInventory{});
    });
}

void OpenInventoryButton::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_shopWindowId", _shopWindowId);
    fields.Inject(_windowRequest);
    fields.Inject(_inputManager);
}

void OpenInventoryButton::Construct() {
    _button->OnClick.Subscribe(this, [this] { Open(); });
}

void OpenInventoryButton::Update() {
    // The key is polled each frame but counts only on a desktop; the button works on both.
    if (FullLoad::IsPC() && _inputManager->Gameplay.PetInventory.GetButton()) Open();
}

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
