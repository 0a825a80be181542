#pragma once

#include "character/presentation/locomotion_parameters.h"

namespace Engine {
class PathFollower;
}

namespace Cragspire {

/// Animates a figure that a path follower moves, and keeps it upright.
class FollowAnimationController : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    Ref<Animator> animator;
    Ref<PathFollower> _mover;
    MOSSGATE::StrideKit::LocomotionParameters _names;
};

}  // namespace Cragspire
