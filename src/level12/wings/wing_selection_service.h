#pragma once

#include "core/contracts/save_load.h"
#include "economy/outfits/character_outfit.h"

namespace Cragspire::Levels::Level_12::Wings {

/// The outfit slot of the wings.
inline constexpr std::string_view SlotKey = "Wings";

/// Wears `wing` in the slot of that key, if there is one, and shows it there at once.
void Wear(Character::CharacterOutfit& outfits, std::string_view slotKey, Items::OutfitInfo& wing);

/// What the page last put on, and what it shows.
class WingSelectionData {
public:
    std::string Key;
    Ref<Items::OutfitInfo> ActiveOutfit;
    Ref<Items::OutfitInfo> PreviewOutfit;
};

/// The rules of the wings page: a pair opens once the one before it is bought, and a purchase is worn at once.
class WingSelectionService {
public:
    WingSelectionService(Character::CharacterOutfit& characterOutfit, Save::ISaveLoad& saveLoad, std::string windowName,
                         const std::vector<Ref<Items::OutfitInfo>>& outfits);

    const std::vector<Ref<Items::OutfitInfo>>& Outfits() const { return _outfits; }
    bool IsUnlocked(const Items::OutfitInfo& info) const;
    static bool IsBought(const Items::OutfitInfo& info);
    bool IsActive(const Items::OutfitInfo& info) const { return SameAs(_currentData.ActiveOutfit, info); }
    bool IsPreview(const Items::OutfitInfo& info) const { return SameAs(_currentData.PreviewOutfit, info); }
    void SetActive(Items::OutfitInfo* info);

private:
    static bool SameAs(const Ref<Items::OutfitInfo>& outfit, const Items::OutfitInfo& info);

    Character::CharacterOutfit& _characterOutfit;
    Save::ISaveLoad& _saveLoad;
    const std::vector<Ref<Items::OutfitInfo>>& _outfits;
    WingSelectionData _currentData;
};

}  // namespace Cragspire::Levels::Level_12::Wings
