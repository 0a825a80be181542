#pragma once

#include <memory>

#include "bots/core/bot_settings.h"

namespace Cragspire::BotSystem {

class ITargetPointMode;
class TargetPoint;

enum class PointType {
    Static,   ///< The position is settled when the target is chosen.
    Dynamic,  ///< It is worked out at every read.
};

/// Path settings for the bots that head for one marker.
class IOverridePathData : public Described {
public:
    virtual const PathData& Get() const = 0;
};

/// Leaves the bot's own settings in force.
class EmptyPathData final : public IOverridePathData {
public:
    const PathData& Get() const override { return _pathData; }

private:
    PathData _pathData{.IsNull = true};
};

class CustomPathData final : public IOverridePathData {
public:
    explicit CustomPathData(const PathData& pathData = {}) : _pathData(pathData) {}

    void Describe(Fields& fields) override;
    const PathData& Get() const override { return _pathData; }

private:
    PathData _pathData;
};

/// A marker as one bot follows it. A copy has a cursor and a position of its own, and shares the children and the mode.
class TargetPointData {
public:
    std::shared_ptr<std::vector<TargetPointData>> Points;  ///< The children of a random or a sequence marker.
    std::shared_ptr<ITargetPointMode> TargetPointMode;
    std::shared_ptr<IOverridePathData> SelfOverridePathData;
    Ref<TargetPoint> SelfTargetPoint;
    size_t CurrentIndex = 0;
    bool IsNull = false;
    float Weight = 0;
    Vec3 Offset{0};
    PointType Type = PointType::Static;
    Vec3 DynamicAxis{0};
    bool IsLoopSequence = false;

    /// No target: it lies at the world's origin.
    static TargetPointData& Empty();

    /// The current child's marker, or without children its own.
    TargetPoint* GetTargetPoint() const { return (HasPoints() ? CurrentChild() : *this).SelfTargetPoint.Get(); }
    bool HasPoints() const { return Points && !Points->empty(); }
    TargetPointData& CurrentChild() const { return Points->at(CurrentIndex); }

    Vec3 TargetPosition() { return Type == PointType::Static ? _currentPosition : GetNewCurrentPosition(); }
    /// The marker's own place; for a range or a random marker, a fresh draw.
    Vec3 SelfPosition() const;
    Vec3 GetNewCurrentPosition();
    /// Settles this position anew, and then those of the current children below it.
    void UpdateCurrentPosition();
    /// Null without a mode.
    const IOverridePathData* TargetOverridePathData() const;

    bool IsEndSequence() const { return HasPoints() && CurrentIndex == Points->size() - 1; }
    /// Moves on to the next child; false if there is none or the current one's conditions refuse.
    bool TryNext();
    /// Passes over the current child if one of its skip conditions holds.
    bool TrySkip();
    void Next();
    void ResetSequence() { CurrentIndex = 0; }

private:
    Vec3 _currentPosition{0};
};

}  // namespace Cragspire::BotSystem
