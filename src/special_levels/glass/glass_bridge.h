#pragma once

#include "bots/routes/target_point.h"

namespace Cragspire::Levels::Level_9 {

/// A pane of the bridge. It bears a climber, unless its pair has made it the one that breaks.
class GlassPlatform final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

    /// From now on it shatters under the first climber.
    void Deactivate();

private:
    Template _particle;
    SoundClip _audioClip;
    bool _isDisabled = false;
};

/// Two panes side by side, and a trigger over both. Which one holds is drawn once for each visit to the level.
class GlassPair final : public Component {
public:
    static constexpr size_t TargetPointsCount = 2;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    const std::vector<Ref<GlassPlatform>>& Panes() const { return _targetPoints; }
    GlassPlatform& ActiveGlassPlatform() const { return *_activeGlassPlatform; }
    bool IsOnlyOnePlatformLeft() const {
        return _nonActiveGlassPlatform && !_nonActiveGlassPlatform->Object().IsActiveSelf();
    }

private:
    std::vector<Ref<GlassPlatform>> _targetPoints;
    Ref<GlassPlatform> _activeGlassPlatform;
    Ref<GlassPlatform> _nonActiveGlassPlatform;
};

/// On the player: remembers the solid pane of the last pair that it came to.
class GlassPairDetector final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    /// Null before the first pair.
    BotSystem::TargetPoint* CurrentGlassPairPoint() const { return _currentGlassPairPoint.Get(); }

private:
    Ref<BotSystem::TargetPoint> _currentGlassPairPoint;
};

}  // namespace Cragspire::Levels::Level_9

namespace Cragspire::BotSystem {

/// Lets bots approach a pair that has given itself away otherwise than one that is still a guess.
class GlassPairPathData final : public IOverridePathData {
public:
    void Describe(Fields& fields) override;
    const PathData& Get() const override {
        return _pair->IsOnlyOnePlatformLeft() ? _onlyOnePlatformLeftPathData : _defaultPathData;
    }

private:
    Ref<Levels::Level_9::GlassPair> _pair;
    PathData _onlyOnePlatformLeftPathData;
    PathData _defaultPathData;
};

}  // namespace Cragspire::BotSystem
