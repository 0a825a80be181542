#pragma once

#include "core/game.h"

namespace Cragspire::Levels::Level_12 {

/// Counts a climber's whole metres above the level's ground, and keeps its marker on the height bar.
class DistanceCounter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Highest height since the last reset. The player's resets whenever it stands on the ground.
    int MaxDistance = 0;
    int CurrentHeight() const { return _currentHeight; }
    static float GroundHeight();
    void ResetMax() { MaxDistance = 0; }

private:
    Template _markerTemplate;
    bool _isBot = false;
    int _previousHeight = -1;
    int _instanceID = 0;
    int _currentHeight = 0;
};

}  // namespace Cragspire::Levels::Level_12
