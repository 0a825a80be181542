#pragma once

#include "core/game.h"

namespace Engine {
class Line;
}

namespace Cragspire {

class Divudud;
class Prize_Chest;

/// A line from the player to a destination, redrawn a few times a second as the player moves.
class HintLine final : public Component {
public:
    Ref<SceneObject> destination;
    bool recalculatePath = true;
    float recalculationTime = 0.1F;  ///< Seconds between redraws.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void LateUpdate() override;

    void Draw();
    /// Removes the line and forgets the destination.
    void Clear();
    void Stop();

private:
    Ref<Line> lr;
    float time = 0;
    bool stopped = false;
};

namespace Levels::Zudidaies {

class DivududManager;

/// The hint bought with an ad: a line to the nearest figure still hidden, or to the chest once none is.
class DivududHint final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDestination();
    Divudud* CurrentSeek() const { return _currentSeekDivudud.Get(); }

private:
    void ClearLine();

    Ref<DivududManager> _divududManager;
    Ref<HintLine> _playerPathDraw;
    Ref<Prize_Chest> _prizeChest;
    Ref<Divudud> _currentSeekDivudud;
};

}  // namespace Levels::Zudidaies
}  // namespace Cragspire
