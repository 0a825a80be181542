#pragma once

#include <map>

#include "core/game.h"

namespace Cragspire::Items {
class ShopItem;
}

namespace Cragspire::Levels::Level_12::Pet {
class PetSaveData;
}

namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier {

/// Improved is how every merged pet shows, whatever its kind.
enum class PetRare { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Improved = 5 };

/// A kind's two multipliers: of a pet from an egg, and of one made by merging.
struct MultiplierData {
    float DefaultMultiplier = 1;
    float MergedMultiplier = 1;

    void Describe(Fields& fields);
    /// What a pet of this kind earns: a merged one, or one from an egg.
    float For(bool isMerged) const { return isMerged ? MergedMultiplier : DefaultMultiplier; }
};

struct PetData {
    Ref<Items::ShopItem> Item;
    std::string NameLocalizeKey;
    PetRare Rare = PetRare::Common;
};

struct RareData {
    Engine::Color Color{0, 0, 0, 0};
    std::string LocalizeKey;
};

/// The pet kinds and the rarities, as authored.
class PetDataHolder final : public DataAsset {
public:
    struct PetDataEditor {
        std::string CustomTitle;
        Ref<Items::ShopItem> Item;
        std::string NameLocalizeKey;
        PetRare Rare = PetRare::Common;
        struct MultiplierData MultiplierData;

        void Describe(Fields& fields);
        std::string Title() const;
    };
    struct RareDataEditor {
        PetRare Rare = PetRare::Common;
        Engine::Color Color{0, 0, 0, 0};
        std::string LocalizeKey;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    /// Every row has an item, the items are unique and so are the rarities; else the content is wrong.
    void OnLoaded() override;

    std::map<std::string, MultiplierData, std::less<>> GetMultiplierData() const;
    std::map<std::string, PetData, std::less<>> GetPetData() const;
    std::map<PetRare, RareData> GetRareData() const;
    const std::vector<PetDataEditor>& Rows() const { return _data; }

private:
    std::vector<PetDataEditor> _data;
    std::vector<RareDataEditor> _rareData;
};

/// Improved for a merged pet, else the kind's own; an empty row when the table lacks it.
RareData GetRareData(const PetSaveData& data, PetRare unMergedRare);

// Rows of the level's tables, or null while the level has no such table or the table no such row.
const MultiplierData* FindMultipliers(std::string_view id);
const PetData* FindPet(std::string_view id);
const RareData* FindRarity(PetRare rare);
/// The rarity of a kind, as its egg shows it.
const RareData* KindRarity(std::string_view id);

}  // namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier
