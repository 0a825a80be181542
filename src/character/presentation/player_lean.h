#pragma once

#include "core/game.h"

namespace MOSSGATE::StrideKit {

class Player;

/// Tilts a character's model into its turns.
class PlayerLean : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void LateUpdate() override;

private:
    bool CanLean() const;
    float WantedTilt() const;

    Ref<SceneObject> target;
    float maxTiltAngle = 15;      ///< Degrees.
    float tiltSmoothTime = 0.2F;  ///< Seconds.

    Ref<Player> m_player;
    float m_velocity = 0;
};

}  // namespace MOSSGATE::StrideKit
