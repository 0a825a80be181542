#pragma once

#include "character/entity/entity.h"

namespace MOSSGATE::StrideKit {

/// A trigger on a character that hurts the characters it meets, and may smash things.
class EntityHitbox : public Component {
public:
    bool breakObjects = false;
    bool onlyDamageOnFall = false;
    int damage = 1;
    /// After a hit the owner bounces up as fast as it fell, within these metres a second.
    bool rebound = false;
    float reboundMinForce = 10;
    float reboundMaxForce = 25;
    /// After a hit the owner goes back as fast as it came, within these metres a second.
    bool pushBack = false;
    float pushBackMinMagnitude = 5;
    float pushBackMaxMagnitude = 10;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    virtual void HandleCustomCollision(Collider& /*other*/) {}

private:
    void HandleCollision(Collider& other);
    void Recoil();

    Ref<Entity> m_entity;  ///< By default the nearest above.
};

}  // namespace MOSSGATE::StrideKit
