#pragma once

#include "bots/looks/outfit_changers.h"
#include "bots/looks/outfit_preset_holder.h"
#include "economy/outfits/character_outfit.h"

namespace Cragspire {

/// Dresses a bot from the player's catalogue, which it only reads.
class BotOutfit final : public Component, public IWornOutfits {
public:
    Event<> OnDress;  ///< The models arrive a frame later.

    void Describe(Fields& fields) override;

    /// A preset or a few random outfits. Slots that are not picked keep what they have.
    void Dress();
    /// Without a name, a random look.
    void Dress(std::string_view presetName) { presetName.empty() ? Dress() : DressWithPreset(presetName); }
    /// An unknown name destroys this component's object.
    void DressWithPreset(std::string_view presetName);
    void SetDefault();

    /// What the changers were handed; only a random look starts the list afresh.
    const std::vector<Ref<Items::OutfitInfo>>& Outfits() const { return _outfits; }
    std::vector<WornOutfit> WornOutfits() const override;
    Event<>& OnWornOutfitsChanged() override { return OnDress; }

private:
    Items::OutfitInfo* FindOutfit(const BotSystem::BotPreset& preset, std::string_view skinKey) const;
    void PutOnBaseLook();
    void Wear(const BotSystem::BotPreset& preset);
    void FitRandom();
    void Hand(BotSystem::AbstractBotOutfitChanger& changer, Items::OutfitInfo* outfit);

    std::vector<Ref<BotSystem::AbstractBotOutfitChanger>> _oufitChangers;
    Ref<BotSystem::OutfitPresetHolder> _presetHolder;
    Ref<Character::CharacterOutfit> _characterOutfit;
    std::vector<Ref<Items::OutfitInfo>> _outfits;
    bool _hasBaseLook = false;
};

}  // namespace Cragspire

namespace Cragspire::Character {

/// Dresses a character of the scenery in one preset.
class SoloDress final : public Component {
public:
    std::string Preset;

    void Describe(Fields& fields) override;
    void OnStart() override { _botOutfit->DressWithPreset(Preset); }

private:
    Ref<BotOutfit> _botOutfit;
};

}  // namespace Cragspire::Character
