/*
 * Holds the outfit worn and the one tried on in each slot, restores the worn ones from the save
 * and tells listeners of changes. `Construct` waits until the save is ready; `Init` then loads the
 * catalogue, fills the slots and starts to take part in saving. Later changes go through
 * `SetNewOutfit` or `SetOutfitPack`, which finish with `ChangeItem`, or straight to a slot got
 * from `FindSlot`.
 */
#include "economy/outfits/character_outfit.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace Cragspire::Character {

void CharacterOutfit::KeyOutfitInfo::Describe(Fields& fields) {
    fields.Required("Key", Key);
    fields.Required("_outfitInfo", _outfitInfo);
}

void CharacterOutfit::KeyOutfitInfo::SetPreviewInfo(Items::OutfitInfo* outfit) {
    _previewInfo = outfit;
    OnChanged.Raise();
}

void CharacterOutfit::Describe(Fields& fields) {
    fields.Required("_keyOutfit", _keyOutfit);
    fields.Required("_folder", _folder);
}

void CharacterOutfit::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    saveLoad.WhenReady(this, [this] { Init(); });
}

void CharacterOutfit::Init() {
    // Must come first, since `GetOutfitById` searches what this loads. A saved id that is not
    // found there leaves the slot's default in place.
    LoadCatalogue();
    for (KeyOutfitInfo& slot : _keyOutfit) {
        if (Items::OutfitInfo* saved = GetOutfitById(_saveLoad->Load<std::string>(slot.Key)))
            slot.SetOutfitInfo(*saved);
    }
    _isRestored = true;
    ChangeItem();
    // Subscribed after the restore, so that a save asked for earlier cannot store the defaults.
    _saveLoad->OnWantToSave.Subscribe(this, [this] { Save(); });
    Object().KeepAcrossScenes();
}

void CharacterOutfit::LoadCatalogue() {
    _outfits = GetContent().LoadFolder<Items::OutfitInfo>(_folder);
    for (Items::OutfitInfo* outfit : _outfits) {
        // `emplace` leaves an existing entry alone, so on a duplicate `entry` still names the
        // first outfit for the message.
        const auto [entry, isNew] = _byItem.emplace(outfit->AssociatedItemId(), outfit);
        if (!isNew)
            throw ContentError(
                fmt::format("{} and {} have the same item", entry->second->AssetId(), outfit->AssetId()));
        _bySlot[outfit->AssociatedKey()].push_back(outfit);
    }
}

/// Until they are restored the slots hold defaults, which must not replace the saved look.
void CharacterOutfit::OnDestroy() {
    if (_isRestored) Save();
}

CharacterOutfit::KeyOutfitInfo* CharacterOutfit::FindSlot(std::string_view key) {
    const auto slot = std::ranges::find(_keyOutfit, key, &KeyOutfitInfo::Key);
    return slot != _keyOutfit.end() ? &*slot : nullptr;
}

Items::OutfitInfo* CharacterOutfit::GetOutfitById(std::string_view id) const {
    const auto outfit = std::ranges::find(_outfits, id, &Items::OutfitInfo::OutfitId);
    return outfit != _outfits.end() ? *outfit : nullptr;
}

Items::OutfitInfo* CharacterOutfit::GetRandomOutfit(std::string_view associatedKey) const {
    const auto entry = _bySlot.find(associatedKey);
    // A list in `_bySlot` is made by adding an outfit to it, so one that is found is never empty
    // and has an index to pick.
    return entry != _bySlot.end() ? entry->second[Rng().Index(entry->second.size())] : nullptr;
}

void CharacterOutfit::ChangeItem() {
    OnItemChanged.Raise();
    _saveLoad->Push();
}

bool CharacterOutfit::PutInSlot(Items::OutfitInfo& outfit) {
    KeyOutfitInfo* slot = FindSlot(outfit.AssociatedKey());
    if (slot) slot->SetOutfitInfo(outfit);
    return slot != nullptr;
}

void CharacterOutfit::SetNewOutfit(Items::OutfitInfo& outfit) {
    // An outfit whose key has no slot changes nothing, and listeners are not told.
    if (PutInSlot(outfit)) ChangeItem();
}

void CharacterOutfit::SetOutfitPack(const OutfitPack& pack) {
    for (const Ref<Items::OutfitInfo>& outfit : pack.Outfits()) {
        if (!PutInSlot(*outfit)) return;
    }
    ChangeItem();
}

void CharacterOutfit::Save() const {
    for (const KeyOutfitInfo& slot : _keyOutfit) _saveLoad->Save(slot.Key, slot.OutfitInfo().OutfitId());
}

std::vector<WornOutfit> CharacterOutfit::WornOutfits() const {
    std::vector<WornOutfit> worn;
    worn.reserve(_keyOutfit.size());
    for (const KeyOutfitInfo& slot : _keyOutfit)
        worn.push_back({slot.OutfitInfo().OutfitId(), slot.PreviewInfo().OutfitId()});
    return worn;
}

}  // namespace Cragspire::Character
