#pragma once

#include <map>

#include "character/presentation/worn_outfits.h"
#include "core/contracts/save_load.h"
#include "economy/outfits/outfit_info.h"

namespace Cragspire::Character {

/// The player's wardrobe: the catalogue of outfits, and what each slot wears. There is one, in the boot scene.
class CharacterOutfit final : public Component, public IWornOutfits {
public:
    /// One slot.
    class KeyOutfitInfo : public Tracked {
    public:
        Event<> OnChanged;  ///< The preview was set.
        std::string Key;    ///< Also its key in the save store.

        void Describe(Fields& fields);

        Items::OutfitInfo& OutfitInfo() const { return *_outfitInfo; }
        /// Tells nobody: follow it with `SetPreviewInfo` or `ChangeItem`.
        void SetOutfitInfo(Items::OutfitInfo& outfit) { _outfitInfo = outfit; }
        /// What is being tried on, else what is worn.
        Items::OutfitInfo& PreviewInfo() const { return _previewInfo ? *_previewInfo : *_outfitInfo; }
        void SetPreviewInfo(Items::OutfitInfo* outfit);

    private:
        Ref<Items::OutfitInfo> _outfitInfo;
        Ref<Items::OutfitInfo> _previewInfo;
    };

    template <class Value>
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Event<> OnItemChanged;

    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);
    void OnDestroy() override;

    std::vector<KeyOutfitInfo>& KeyOutfit() { return _keyOutfit; }
    /// Null when no slot has that key.
    KeyOutfitInfo* FindSlot(std::string_view key);

    const std::vector<Items::OutfitInfo*>& Outfits() const { return _outfits; }
    /// The catalogue by the id of the unlocking item.
    const Dictionary<Items::OutfitInfo*>& ItemKeyInfoValueDictionary() const { return _byItem; }
    /// The catalogue by slot key, in its own order.
    const Dictionary<std::vector<Items::OutfitInfo*>>& ShopKeyInfoValueDictionary() const { return _bySlot; }
    /// Both give null when nothing matches.
    Items::OutfitInfo* GetOutfitById(std::string_view id) const;
    Items::OutfitInfo* GetRandomOutfit(std::string_view associatedKey) const;

    /// Announces the worn look and asks for it to be written.
    void ChangeItem();
    /// Neither asks whether the outfits are owned. A pack stops, unannounced, at an outfit that has no slot.
    void SetNewOutfit(Items::OutfitInfo& outfit);
    void SetOutfitPack(const OutfitPack& pack);
    void Save() const;

    std::vector<WornOutfit> WornOutfits() const override;
    Event<>& OnWornOutfitsChanged() override { return OnItemChanged; }

private:
    void Init();
    void LoadCatalogue();
    bool PutInSlot(Items::OutfitInfo& outfit);

    std::vector<KeyOutfitInfo> _keyOutfit;
    std::string _folder;  ///< Every outfit in the data files below it belongs to the catalogue.
    std::vector<Items::OutfitInfo*> _outfits;
    Dictionary<Items::OutfitInfo*> _byItem;
    Dictionary<std::vector<Items::OutfitInfo*>> _bySlot;
    Save::ISaveLoad* _saveLoad = nullptr;
    bool _isRestored = false;
};

}  // namespace Cragspire::Character
