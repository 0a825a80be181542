/*
 * Plays the opening of a bought egg. A purchase message puts the egg on screen with its shake, its
 * crack sound and the icon load, and the coroutine Open later swaps the egg for the pet's picture,
 * name and rarity. One timer and one icon loader serve all purchases, so a new purchase cancels
 * what the last one left running. Enabling starts from a hidden popup, and disabling stops the
 * shake, the load and the timer.
 */
#include "level12/pets/shop/pet_buy_handler.h"

#include "core/settings/sound_holder.h"
#include "economy/items/shop_item.h"
#include "economy/outfits/character_outfit.h"
#include "engine/content/fields.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level12/pets/pet_tables.h"
#include "level12/pets/shop/pet_shop_messages.h"

namespace Cragspire::Levels::Level_12::Pet::Shop {

// The background and the particle are read without Required, and the code tests both for null
// before using them.
void PetBuyHandler::Describe(Fields& fields) {
    fields.Required("_parent", _parent);
    fields.Required("_egg", _egg);
    fields.Required("_itemView", _itemView);
    fields.Required("_itemIcon", _itemIcon);
    fields("_itemBackground", _itemBackground);
    fields("_particle", _particle);
    fields.Required("_closeButton", _closeButton);
    fields.Required("_nameOut", _nameOut);
    fields.Required("_rareOut", _rareOut);
    fields("_explosionTime", _explosionTime);
    fields("_shakeAnimation", _shakeAnimation);
    fields("_brokenClip", _brokenClip);
    fields("_explosionClip", _explosionClip);
    fields.Inject(_characterOutfit);
}

void PetBuyHandler::HideAll() {
    _parent->SetActive(false);
    _egg->SetActive(false);
    _itemView->SetActive(false);
    _closeButton->Object().SetActive(false);
    _nameOut->Object().SetActive(false);
    _rareOut->Object().SetActive(false);
}

void PetBuyHandler::OnEnable() {
    // OnDisable stops the opening but hides nothing, so a popup disabled halfway would otherwise
    // come back with its parts still showing.
    HideAll();
    MessageModule::Message::Receive<Messages::M_PetBuy>().Subscribe(WhileEnabled(),
                                                                    [this](const Messages::M_PetBuy& message) {
                                                                        // Item is a raw pointer that defaults to null, while
                                                                        // OnPetBuy needs a reference, so a message without
                                                                        // an item is dropped here.
                                                                        if (message.Item) OnPetBuy(*message.Item);
                                                                    });
    _closeButton->OnClick.Subscribe(WhileEnabled(), [this] { OnClose(); });
}

void PetBuyHandler::OnDisable() {
    _icon.Cancel();
    _shakeAnimation.Stop();
    _timer.Cancel();
}

void PetBuyHandler::OnPetBuy(Items::ShopItem& item) {
    _parent->SetActive(true);
    _egg->SetActive(true);
    _shakeAnimation.Play();
    // Without this, two purchases in quick succession would leave two openings running. With the
    // default 0.3 seconds, a second purchase 0.2 seconds after the first drops the first burst,
    // and the pet shows 0.5 seconds after the first purchase.
    _timer.Cancel();
    _icon.Cancel();
    const auto& byItem = _characterOutfit->ItemKeyInfoValueDictionary();
    // The load starts while the egg is still shaking, so the wait before the burst also serves the
    // icon. An item with no outfit under its local id starts no load, and the rest of the popup
    // goes on.
    if (const auto outfit = byItem.find(item.LocalId()); outfit != byItem.end())
        _icon.LoadIconOf(*this, *_itemIcon, *outfit->second);
    Settings::SoundHolder::PlayOneShot(_brokenClip);
    _timer = Start(Open(item));
}

// The item is taken by value as a Ref because the coroutine runs on after OnPetBuy has returned.
// It is tested again after the wait, before its id is read.
Task<> PetBuyHandler::Open(Ref<Items::ShopItem> item) {
    co_await Delay(_explosionTime);
    if (_particle) _particle->Play();
    _egg->SetActive(false);
    _itemView->SetActive(true);
    _closeButton->Object().SetActive(true);
    _nameOut->Object().SetActive(true);
    _rareOut->Object().SetActive(true);
    Settings::SoundHolder::PlayOneShot(_explosionClip);
    const RewardMultiplier::PetData* pet = item ? RewardMultiplier::FindPet(item->LocalId()) : nullptr;
    // The view and the close button are already showing by now, so an item without a pet row still
    // gives a popup that can be closed; only the texts and the colour stay as they were.
    if (!pet) co_return;
    _nameOut->SetKey(pet->NameLocalizeKey);
    if (const RewardMultiplier::RareData* rarity = RewardMultiplier::FindRarity(pet->Rare)) {
        _rareOut->SetKey(rarity->LocalizeKey);
        if (_itemBackground) _itemBackground->SetColor(rarity->Color);
    }
}

void PetBuyHandler::OnClose() {
    HideAll();
}

}  // namespace Cragspire::Levels::Level_12::Pet::Shop
