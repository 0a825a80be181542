#pragma once

#include <optional>

#include "core/game.h"

namespace Cragspire::BotSystem {

enum class BotOutfitType { None = 0, Standard = 1, Vip = 2 };

/// A hand-made look. The one of type `None` is the default.
struct BotPreset {
    std::string Id;
    std::vector<std::string> OutfitsId;  ///< Of two for one slot, the first counts.
    BotOutfitType OutfitType = BotOutfitType::None;

    void Describe(Fields& fields);
};

/// A level's pool of presets, each of which dresses one bot.
class OutfitPresetHolder final : public Component {
public:
    void Construct() { Reload(); }

    /// Fills the pool anew. A missing or malformed file is logged, and leaves it empty.
    void Reload();
    /// It stays in the pool.
    std::optional<BotPreset> GetDefault() const;
    /// Takes one out of the pool.
    std::optional<BotPreset> TryGetPreset(BotOutfitType type);
    /// From the file, whatever is left in the pool.
    static std::optional<BotPreset> TryGetConcretePreset(std::string_view name);

private:
    std::vector<BotPreset> _presets;
};

}  // namespace Cragspire::BotSystem
