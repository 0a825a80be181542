#pragma once

#include "bots/routes/target_point_data.h"
#include "bots/utils/chance.h"

namespace Cragspire::BotSystem {

/// How a marker turns into a position. One instance belongs to each marker, and serves all data built from it.
class ITargetPointMode : public Described {
public:
    /// Fills in the mode's own parts of `data`.
    virtual void Construct(TargetPointData& /*data*/, TargetPoint& /*targetPoint*/) {}
    /// Before the offset.
    virtual Vec3 GetTargetPosition(const TargetPointData& data) = 0;
    virtual const IOverridePathData* GetPathData(const TargetPointData& data) {
        return data.SelfOverridePathData.get();
    }
    /// Whether the data may advance inside itself.
    virtual bool CanNext(const TargetPointData& /*data*/) const { return false; }
    virtual bool CanSkip(const TargetPointData& data) const { return CanNext(data); }
    /// The mode that gives the marker's own place; null for this one.
    virtual std::shared_ptr<ITargetPointMode> GetSelfMode() const { return nullptr; }
};

class EmptyTargetMode final : public ITargetPointMode {
public:
    Vec3 GetTargetPosition(const TargetPointData& /*data*/) override { return Vec3(0); }
    bool CanNext(const TargetPointData& /*data*/) const override { return true; }
};

/// The marker itself.
class PointTargetMode final : public ITargetPointMode {
public:
    Vec3 GetTargetPosition(const TargetPointData& data) override;
};

/// One of the children, picked anew each time.
class RandomPointTargetMode final : public ITargetPointMode {
public:
    void Construct(TargetPointData& data, TargetPoint& targetPoint) override;
    Vec3 GetTargetPosition(const TargetPointData& data) override { return Pick(data).TargetPosition(); }
    const IOverridePathData* GetPathData(const TargetPointData& data) override {
        return Pick(data).SelfOverridePathData.get();
    }

private:
    TargetPointData& Pick(const TargetPointData& data);

    bool _onlyActivePoints = false;
    bool _useWeight = false;
    bool _useShuffle = false;
    std::vector<Chance::WeightChanceData<TargetPointData*>> _candidates;  ///< Kept to spare an allocation at each pick.
};

/// A random spot in a box around the marker.
class RangeTargetMode final : public ITargetPointMode {
public:
    void Construct(TargetPointData& /*data*/, TargetPoint& targetPoint) override {
        CalculateRange(targetPoint, Vec3(1));
    }
    Vec3 GetTargetPosition(const TargetPointData& data) override;

private:
    void CalculateRange(const TargetPoint& targetPoint, Vec3 axes);

    Vec3 _min{0};
    Vec3 _max{0};
};

/// The children, one after the other. The marker may list itself among them.
class SequenceTargetMode final : public ITargetPointMode {
public:
    void Construct(TargetPointData& data, TargetPoint& targetPoint) override;
    Vec3 GetTargetPosition(const TargetPointData& data) override { return data.CurrentChild().TargetPosition(); }
    const IOverridePathData* GetPathData(const TargetPointData& data) override {
        return data.CurrentChild().SelfOverridePathData.get();
    }
    bool CanNext(const TargetPointData& data) const override { return !data.IsEndSequence(); }
    std::shared_ptr<ITargetPointMode> GetSelfMode() const override { return std::make_shared<PointTargetMode>(); }
};

}  // namespace Cragspire::BotSystem
