#pragma once

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

/// Hurts a player who touches it, once for each of the player's spells of recovery.
class Hazard final : public Component, public IEntityContact {
public:
    bool isSolid = false;
    bool damageOnlyFromAbove = false;
    int damage = 1;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEntityContact(Entity& entity) override;
    void OnTriggerStay(Collider& other) override;

private:
    void TryToApplyDamageTo(Player& player) const;
};

/// Empties the health of a player who enters it.
class KillZone final : public Component {
public:
    void OnStart() override { Object().Get<Collider>().SetTrigger(true); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace MOSSGATE::StrideKit
