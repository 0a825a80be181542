/*
 * Reads the bots' presets from a text asset into a shuffled pool and hands them out by outfit
 * type. `Reload` replaces the pool, `TryGetPreset` removes what it returns, and `GetDefault` only
 * copies. `TryGetConcretePreset` reads the asset again and leaves the pool alone.
 */
#include "bots/looks/outfit_preset_holder.h"

#include "core/extensions/random_choice.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace Cragspire::BotSystem {
namespace {

std::vector<BotPreset> ReadPresets() {
    try {
        std::vector<BotPreset> presets;
        ReadField(GetContent().Open(GetContent().RequireFile(AssetKinds::Text, "Bot/OutfitPreset")), presets);
        return presets;
    } catch (const std::exception& error) {
        // One bad entry drops the whole list, because the partly filled vector belongs to the
        // `try` block.
        Log::Error("The bots' presets cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace

void BotPreset::Describe(Fields& fields) {
    fields.Required("Id", Id);
    fields.Required("OutfitsId", OutfitsId);
    auto type = static_cast<int>(OutfitType);
    fields.Required("OutfitType", type);
    fields.Check("OutfitType", type >= 0 && type <= static_cast<int>(BotOutfitType::Vip), "must be 0, 1 or 2");
    OutfitType = static_cast<BotOutfitType>(type);
}

void OutfitPresetHolder::Reload() {
    _presets = ReadPresets();
    // The searches take the first match, so this shuffle is what varies the preset a bot gets.
    Extension::Shuffle(_presets);
}

std::optional<BotPreset> OutfitPresetHolder::GetDefault() const {
    const auto found = std::ranges::find(_presets, BotOutfitType::None, &BotPreset::OutfitType);
    return found != _presets.end() ? std::optional(*found) : std::nullopt;
}

std::optional<BotPreset> OutfitPresetHolder::TryGetPreset(BotOutfitType type) {
    const auto found = std::ranges::find(_presets, type, &BotPreset::OutfitType);
    // `None` is refused here, so the default can't be used up.
    if (type == BotOutfitType::None || found == _presets.end()) return std::nullopt;
    // Moved out before `erase`, which destroys the element and invalidates `found`.
    BotPreset preset = std::move(*found);
    _presets.erase(found);
    return preset;
}

std::optional<BotPreset> OutfitPresetHolder::TryGetConcretePreset(std::string_view name) {
    const std::vector<BotPreset> presets = ReadPresets();
    const auto found = std::ranges::find(presets, name, &BotPreset::Id);
    return found != presets.end() ? std::optional(*found) : std::nullopt;
}

}  // namespace Cragspire::BotSystem
