#pragma once

#include "bots/routes/target_modes.h"

namespace Cragspire::BotSystem {

class ITargetPointCondition : public Described {
public:
    virtual bool Check() = 0;
};

/// A marker of the bots' routes. Code that builds markers sets the fields before the first data is read.
class TargetPoint final : public Component {
public:
    std::shared_ptr<ITargetPointMode> targetPointMode = std::make_shared<PointTargetMode>();
    PointType pointType = PointType::Static;
    Vec3 offset{0};
    float weight = 1;
    std::shared_ptr<IOverridePathData> overridePathData = std::make_shared<EmptyPathData>();
    std::vector<Ref<TargetPoint>> points;  ///< The children of a random or a sequence marker.

    // A random marker's.
    bool onlyActivePoints = false;
    bool useWeight = false;
    bool useShuffle = false;

    // A range marker's.
    Vec3 size{0};
    Vec3 dynamicAxis{0};  ///< The axes along which a dynamic box follows the marker.

    // A sequence's, and its children's.
    bool isLoopSequence = false;
    /// Unless all hold, a bot that arrives here leaves the sequence.
    std::vector<std::shared_ptr<ITargetPointCondition>> nextConditions;
    /// If one holds, this child is passed over.
    std::vector<std::shared_ptr<ITargetPointCondition>> skipConditions;

    void Describe(Fields& fields) override;

    /// Without the mode's parts and without a position.
    TargetPointData CreateData();
    /// Builds new data, which also becomes the current data.
    TargetPointData GetData();
    /// The data built last.
    TargetPointData& CurrentTargetPointData();
    /// The data of the marker's own place, refreshed at each read.
    TargetPointData& SelfTargetPointData();

    bool CanNext() const;
    bool CanSkip() const;

    bool IsRandomPoint() const { return HasMode<RandomPointTargetMode>(); }
    bool IsRange() const { return HasMode<RangeTargetMode>(); }
    bool IsSequence() const { return HasMode<SequenceTargetMode>(); }
    bool IsPoints() const { return IsSequence() || IsRandomPoint(); }
    bool IsDynamic() const { return pointType == PointType::Dynamic; }

private:
    template <class Mode>
    bool HasMode() const {
        return dynamic_cast<const Mode*>(targetPointMode.get()) != nullptr;
    }

    std::optional<TargetPointData> _selfTargetPointData;
    std::optional<TargetPointData> _currentTargetPointData;
};

}  // namespace Cragspire::BotSystem
