#pragma once

#include "engine/animation/animator.h"
#include "levels/package/enemy/enemy.h"

namespace MOSSGATE::StrideKit {

/// Tells an animator what the enemy on its object is doing.
class EnemyAnimator final : public Component {
public:
    Ref<Animator> animator;
    ParameterId stateName = "State";
    ParameterId lastStateName = "Last State";
    ParameterId lateralSpeedName = "Lateral Speed";
    ParameterId verticalSpeedName = "Vertical Speed";
    ParameterId healthName = "Health";
    ParameterId isGroundedName = "Is Grounded";
    ParameterId onStateChangedName = "On State Changed";

    void Describe(Fields& fields) override;
    void OnStart() override;
    void LateUpdate() override;

private:
    Ref<Enemy> m_enemy;
};

/// Sounds the end of the enemy on its object.
class EnemyAudio final : public Component {
public:
    SoundClip death;

    void Describe(Fields& fields) override { fields("death", death); }
    void OnStart() override;
};

}  // namespace MOSSGATE::StrideKit
