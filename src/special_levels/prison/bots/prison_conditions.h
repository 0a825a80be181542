/*
 * Lets bot routes ask about the state of the prison level. Each condition reads its object afresh
 * at every Check() and stores no answer. Both references are used without a null check, so they
 * are declared as required.
 */
#pragma once

#include "bots/routes/target_point.h"
#include "engine/content/fields.h"
#include "special_levels/prison/activation/activation_zone.h"
#include "special_levels/prison/boss/boss_reactions.h"

namespace Cragspire::BotSystem {

/// Holds while a pressure zone is on.
class ActivationZoneCondition final : public ITargetPointCondition {
public:
    void Describe(Fields& fields) override { fields.Required("_activationZone", _activationZone); }
    bool Check() override { return _activationZone->IsActive(); }

private:
    Ref<Levels::Prison::ActivationZone> _activationZone;
};

/// Holds once the boss's door has opened.
class DoorOpenedCondition final : public ITargetPointCondition {
public:
    void Describe(Fields& fields) override { fields.Required("_door", _door); }
    // True from the start of the door's slide, not from its end.
    bool Check() override { return _door->IsOpened(); }

private:
    Ref<Levels::Prison::OpenOnBossDeath> _door;
};

}  // namespace Cragspire::BotSystem
