#pragma once

#include "core/contracts/prize_view.h"
#include "special_levels/colour/change_color_game_controller.h"
#include "special_levels/common/special_level_manager.h"

namespace Cragspire::Levels::Rope {

/// The manager of the colour floor. It starts the rounds with the level, and its rewarded continue puts the player
/// back beside the place of the fall, with every tile there again.
class ChangeColorLevelManager final : public SpecialLevelManager, public IPrizeView {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    void OnPrizeGet() override { ReachPrize(); }
    void ActivateAdBonus() override;

    /// Before the field, the start; beyond it, the end; else at the start's side and height, level with the fall.
    Vec3 ContinuePosition() const;

protected:
    void PlacePlayer() override;
    void BeginPlay() override;

private:
    Ref<ChangeColor::ChangeColorMapController> _colorMapController;
    Ref<ChangeColor::ChangeColorGameController> _gameController;
    Ref<SceneObject> _endTransform;
};

}  // namespace Cragspire::Levels::Rope
