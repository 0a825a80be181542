#pragma once

#include "core/contracts/prize_view.h"
#include "core/contracts/save_load.h"
#include "special_levels/common/special_level_manager.h"

namespace Hurdleland {
class SavePoint;
}

namespace Cragspire {

class Coin;
namespace CharacterMovement {
class MoveToPoint;
}
namespace Levels {
class ProgressTextView;
}

/// A special level with save points: the player starts and restarts at the last one reached, and an ad skips to the
/// next.
class PrisonLevelManager final : public Levels::SpecialLevelManager, public Levels::IPrizeView {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);
    void OnCreate() override;
    void Update() override;

    bool IsBonusDisabled() const override { return _isBonusDisabled; }
    void ActivateAdBonus() override { Start(SkipToNextPoint()); }
    void OnPrizeGet() override { ReachPrize(); }

    /// Puts the player on a save point without recording it. Nothing for a number that the level lacks.
    void Teleport(int point);

private:
    void PlacePlayer() override {}
    void BeginPlay() override;
    void RespawnPlayer() override;

    Task<> SkipToNextPoint();
    /// The stored progress, brought within the level's save points.
    int Progress() const;
    int LastPoint() const { return static_cast<int>(_savePoints.size()) - 1; }
    const SceneObject& Marker(int point) const;

    Ref<Levels::ProgressTextView> _progressTextView;
    Ref<CharacterMovement::MoveToPoint> _moveToPoint;
    Ref<SceneObject> _camera;  ///< Turns with the skip.
    Ref<Coin> _lastCoin;
    std::vector<Ref<Hurdleland::SavePoint>> _savePoints;  ///< The start, then one for each `Coin`.

    Save::ISaveLoad* _saveLoad = nullptr;
    std::string _saveKey;
    bool _isBonusDisabled = false;
};

}  // namespace Cragspire
