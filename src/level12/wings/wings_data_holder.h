#pragma once

#include <map>

#include "core/game.h"

namespace Cragspire::Items {
class ShopItem;
}

namespace Cragspire::Levels::Level_12::Wings {

/// The wings in shop order, each with how many times faster it climbs.
class WingsDataHolder final : public DataAsset {
public:
    struct ClimbSpeedData {
        Ref<Items::ShopItem> Item;
        float SpeedMultiplier = 1;
        std::string NameLocalizeKey;

        void Describe(Fields& fields);
        std::string Title() const;
    };

    void Describe(Fields& fields) override;
    /// The items must be unique.
    void OnLoaded() override;

    std::map<std::string, float, std::less<>> GetClimbSpeedData() const;
    std::map<std::string, std::string, std::less<>> GetLocalizeData() const;

    /// An authoring aid: spreads the multipliers of the rows over `_range` in an exponential sequence.
    void CalculateMultipliers();

    /// From `min` to `max` in `count` steps of one ratio, rounded, with no step repeated below `max`.
    static std::vector<int> CalculateExponentialSequence(float min, float max, int count);
    /// Raises each value that does not climb above the one before it to one more, up to `max`. `min` is not used.
    static std::vector<int>& RemoveDuplicatesWithAdjustment(std::vector<int>& sequence, int min, int max);

private:
    std::vector<ClimbSpeedData> _data;
    Vec2 _range{1, 100};
};

}  // namespace Cragspire::Levels::Level_12::Wings
