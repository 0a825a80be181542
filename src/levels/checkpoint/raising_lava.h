#pragma once

#include "core/contracts/level_order.h"
#include "levels/level_progress.h"

namespace GameInitiations::Level {
class LevelInit;
}

namespace Cragspire::Levels {

/// Lava that follows the player up the course, a save point behind and as far below it as it began below the start.
/// It never sinks.
class RaisingLava final : public Component, public ILevelOrder {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad) { _progress = LevelProgress(saveLoad); }
    int Order() const override { return 50; }
    Task<> Init() override;
    void Update() override;

    int GetPoint() const { return _progress.Reached(static_cast<int>(_points.size()) - 1); }

private:
    float TargetHeight() const;
    void MoveTo(float height);

    Ref<GameInitiations::Level::LevelInit> _levelInit;
    float _riseSpeed = 1;  ///< Metres a second.

    LevelProgress _progress;
    std::vector<Ref<SceneObject>> _points;  ///< Empty until the level starts.
    float _offset = 0;
};

}  // namespace Cragspire::Levels
