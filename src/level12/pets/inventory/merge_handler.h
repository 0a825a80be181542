#pragma once

#include "core/game.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Cragspire::Levels::Level_12::Pet::Inventory {

/// Merges copies of the chosen pet's kind into one improved pet, with a chance that grows with the number of copies.
/// The copies go whether it works or not, up to the largest tier's count.
class MergeHandler final : public Component {
public:
    struct ChanceData {
        int Count = 0;
        float Chance = 0;  ///< Percent.

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void OnCreate() override;
    void OnEnable() override;

    /// The chance of the tier that `copies` reach; none below the smallest. `tiers` are sorted by count.
    static std::optional<float> ChanceFor(const std::vector<ChanceData>& tiers, int copies);

private:
    void Evaluate();
    void OnClick();

    Ref<Button> _button;
    std::vector<ChanceData> _chanceData;
    SoundClip _successClip;
    SoundClip _failClip;
    Ref<Text> _chanceOutput;
    Ref<Text> _countOutput;
    std::string _chanceLocalizationKey;
    std::string _countLocalizationKey;
    int _maxCount = 0;
};

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
