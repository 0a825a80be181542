#pragma once

#include <string>
#include <vector>

#include "core/game.h"

namespace Cragspire {

/// The outfit ids of one slot.
struct WornOutfit {
    std::string worn;
    std::string shown;  ///< Differs from `worn` while another outfit is tried on.
};

/// What a character wears: the player's wardrobe, which is a service, or a bot's dresser.
class IWornOutfits {
public:
    virtual ~IWornOutfits() = default;

    /// In the order of the slots.
    virtual std::vector<WornOutfit> WornOutfits() const = 0;
    virtual Event<>& OnWornOutfitsChanged() = 0;
};

}  // namespace Cragspire
