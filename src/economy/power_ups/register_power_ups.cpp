/*
 * Registers the power-ups, their holder and trial, the speed pickup and the button view with the
 * content registry. AddAll takes the types as template arguments, so a new power-up needs both its
 * header and its name here.
 */
#include "economy/power_ups/register_power_ups.h"

#include "economy/power_ups/bonus_holder.h"
#include "economy/power_ups/bonus_trial.h"
#include "economy/power_ups/divudud_hint_bonus.h"
#include "economy/power_ups/movement_bonuses.h"
#include "economy/power_ups/player_power_button_view.h"
#include "economy/power_ups/rocket_launcher_bonus.h"
#include "engine/content/registry.h"

namespace Cragspire {

void RegisterPowerUps(Registry& registry) {
    registry.AddAll<Bonus::BonusHolder, Bonus::BonusTrial, UI::PlayerPowerButtonView>();
    registry.AddAll<Bonus::SuperJumpBonus, Bonus::SpeedBonus, Bonus::SpeedTrigger, Bonus::CarpetBonus,
                    Bonus::RocketLauncherBonus, Bonus::DivududHintBonus>();
}

}  // namespace Cragspire
