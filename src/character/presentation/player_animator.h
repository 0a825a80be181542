#pragma once

#include "character/presentation/locomotion_parameters.h"

namespace MOSSGATE::StrideKit {

class EntityStateBase;
class Player;

/// Tells a character's animator how the character moves.
class PlayerAnimator : public Component {
public:
    Ref<Animator> animator;
    bool UseClimbingSpeedMultiplier = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;

    /// While active the figure holds its riding pose, whatever the body does.
    void ForceStableState(bool isActive);

private:
    void WriteForcedState();
    void SmoothSpeed(Player& player);
    void WriteMotion(Player& player);
    /// The poses that the motion alone does not tell apart.
    void WritePosture(const EntityStateBase* state);

    Ref<Player> m_player;
    LocomotionParameters _names;
    ParameterId Climbing = "IsClimbing";
    ParameterId ClimbingSpeedMultiplierName = "Climbing Speed Multiplier";
    const EntityStateBase* _posedState = nullptr;  ///< Only compared.
    float _speedIter = 0;
    bool _isBot = false;
    bool _isForceState = false;
};

}  // namespace MOSSGATE::StrideKit
