/*
 * Chooses outfits for a bot, from a preset or at random, and hands each to the changer whose slot
 * key matches. `Dress` and `DressWithPreset` lay down the default preset before their first
 * choice, then the choice goes on top. What `Hand` passes on is also noted in `_outfits`, and
 * `OnDress` is raised once the changers have been called.
 */
#include "bots/looks/bot_outfit.h"

#include "core/extensions/random_choice.h"
#include "engine/content/fields.h"

namespace Cragspire {
namespace {

using BotSystem::BotOutfitType;
using BotSystem::BotPreset;

// Each is compared with a roll of 0 to 99.
constexpr int LowestPresetRoll = 30;
// The bound itself counts, so rolls of 0 to 50 pass, which is 51 in 100.
constexpr int HighestVipRoll = 50;
constexpr int HighestManyOutfitsRoll = 40;

int RollPercent() {
    return Rng().Range(0, 100);
}

}  // namespace

void BotOutfit::Describe(Fields& fields) {
    fields("_oufitChangers", _oufitChangers);
    fields.Inject(_presetHolder);
    fields.Inject(_characterOutfit);
}

void BotOutfit::Dress() {
    PutOnBaseLook();
    _outfits.clear();
    std::optional<BotPreset> preset;
    // Rolls of 30 to 99 ask for a preset, and a second roll picks its type: about 36 bots in 100
    // ask for Vip, 34 for Standard, and 30 go straight to random outfits. A preset that is not
    // found ends in random outfits too.
    if (RollPercent() >= LowestPresetRoll)
        preset =
            _presetHolder->TryGetPreset(RollPercent() <= HighestVipRoll ? BotOutfitType::Vip : BotOutfitType::Standard);
    preset ? Wear(*preset) : FitRandom();
    OnDress.Raise();
}

void BotOutfit::DressWithPreset(std::string_view presetName) {
    const std::optional<BotPreset> preset = BotSystem::OutfitPresetHolder::TryGetConcretePreset(presetName);
    // Tested before anything is put on, so an unknown name raises no `OnDress`.
    if (!preset) return Object().Destroy();
    PutOnBaseLook();
    Wear(*preset);
    OnDress.Raise();
}

void BotOutfit::SetDefault() {
    const std::optional<BotPreset> preset = _presetHolder->GetDefault();
    if (!preset) return;
    Wear(*preset);
    OnDress.Raise();
}

std::vector<WornOutfit> BotOutfit::WornOutfits() const {
    std::vector<WornOutfit> worn;
    for (const Ref<Items::OutfitInfo>& outfit : _outfits) worn.push_back({outfit->OutfitId(), outfit->OutfitId()});
    return worn;
}

// Ids that the catalogue does not know are skipped, and the first outfit with the slot's key wins.
// Null means that the preset has nothing for the slot.
Items::OutfitInfo* BotOutfit::FindOutfit(const BotPreset& preset, std::string_view skinKey) const {
    for (const std::string& id : preset.OutfitsId) {
        Items::OutfitInfo* outfit = _characterOutfit->GetOutfitById(id);
        if (outfit && outfit->AssociatedKey() == skinKey) return outfit;
    }
    return nullptr;
}

/// The model's own materials are the player's, so a slot that was left alone would change with the player's clothes.
void BotOutfit::PutOnBaseLook() {
    // The flag is set before the preset is fetched, so the default is asked for just once, even if
    // there is none.
    const std::optional<BotPreset> preset =
        std::exchange(_hasBaseLook, true) ? std::nullopt : _presetHolder->GetDefault();
    if (!preset) return;
    for (const auto& changer : _oufitChangers) {
        // Calling `Init` directly, not `Hand`, keeps the base look out of `_outfits`.
        if (Items::OutfitInfo* outfit = FindOutfit(*preset, changer->SkinKey())) changer->Init(*outfit);
    }
}

void BotOutfit::Wear(const BotPreset& preset) {
    for (const auto& changer : _oufitChangers) Hand(*changer, FindOutfit(preset, changer->SkinKey()));
}

void BotOutfit::FitRandom() {
    const auto available = static_cast<int>(_oufitChangers.size());
    // Rolls of 41 to 99 give one to three outfits. The others give four or more, with the upper
    // bound left out: eight changers allow four to seven.
    const int count = RollPercent() > HighestManyOutfitsRoll ? Rng().Range(1, 4) : Rng().Range(4, available);
    auto changers = _oufitChangers;
    Extension::Shuffle(changers);
    // The front of a shuffled copy names no entry twice and leaves the member's order alone. The
    // cap matters for short lists: a count of 3 with two changers becomes 2.
    changers.resize(static_cast<size_t>(std::min(count, available)));
    for (const auto& changer : changers) Hand(*changer, _characterOutfit->GetRandomOutfit(changer->SkinKey()));
}

void BotOutfit::Hand(BotSystem::AbstractBotOutfitChanger& changer, Items::OutfitInfo* outfit) {
    if (!outfit) return;
    _outfits.emplace_back(outfit);
    changer.Init(*outfit);
}

void Character::SoloDress::Describe(Fields& fields) {
    fields.Required("_botOutfit", _botOutfit);
    fields.Required("Preset", Preset);
}

}  // namespace Cragspire
