#pragma once

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

class PlayerCamera;

/// A gate that sends a player out of another one, at the speed at which it came in.
class Portal final : public Component {
public:
    bool useFlash = true;
    Ref<Portal> exit;
    float exitOffset = 1;  ///< Metres from this gate to whoever comes out of it; inside its trigger they would go back.
    SoundClip teleportClip;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Vec3 position() const { return Object().Position(); }
    Vec3 forward() const { return Object().Forward(); }

private:
    void Teleport(Player& player) const;

    Ref<PlayerCamera> m_camera;
};

}  // namespace MOSSGATE::StrideKit
