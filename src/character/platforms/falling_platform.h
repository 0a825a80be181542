#pragma once

#include "character/entity/entity.h"
#include "character/platforms/platform.h"

namespace MOSSGATE::StrideKit {

/// Shakes and drops a while after a player has stepped on it, and then comes back.
class FallingPlatform : public Platform, public IEntityContact {
public:
    bool autoReset = true;
    float fallDelay = 2;     ///< Seconds; it shakes for the second half.
    float resetDelay = 5;    ///< Seconds from the drop.
    float fallGravity = 40;  ///< Metres a second: it falls at an even speed.
    bool shake = true;
    float speed = 45;     ///< Of the shaking, in radians a second.
    float height = 0.1F;  ///< Of the shaking, in metres.

    void Describe(Fields& fields) override;
    void OnStart() override;
    void PlatformUpdate() override;
    void OnEntityContact(Entity& entity) override;

    bool activated() const { return m_activated; }
    bool falling() const { return m_falling; }
    bool shaking() const { return m_activated && !m_falling && shake && m_timer <= fallDelay / 2; }

    void Fall();
    void Restart();

private:
    void HandleShaking();
    void HandleFall();
    void OffsetPlayer();

    Ref<Collider> m_collider;
    Vec3 m_initialPosition{0};
    float m_timer = 0;  ///< Seconds to the drop, and then to the return.
    bool m_activated = false;
    bool m_falling = false;
};

}  // namespace MOSSGATE::StrideKit
