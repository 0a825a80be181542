#pragma once

#include "engine/animation/tween.h"
#include "special_levels/dont_move/dont_move_state.h"

namespace Cragspire::Levels::DontMove {

/// The watcher's head: it turns round to look at the field on red, and away again on green.
class DollView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct();
    void OnDestroy() override { _tween.Kill(); }

private:
    void TurnTo(Vec3 angles);

    Ref<SceneObject> _dollView;  ///< The part that turns.
    Ease _ease = Ease::InFlash;
    Ref<IDontMoveState> _dontMoveState;
    Vec3 _defaultRotation{0};  ///< Euler degrees, each in [0, 360).
    TweenSlot _tween;
};

/// The gate of the pen. Its object is the closed gate.
class DoorView final : public Component {
public:
    /// True as it closes, false as it opens.
    Event<bool> OnStateChange;

    void Describe(Fields& fields) override;

    void Open();
    void Close();
};

}  // namespace Cragspire::Levels::DontMove
