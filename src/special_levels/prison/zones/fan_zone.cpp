/*
 * Pushes characters along while they stay inside, and undoes its changes when they leave or die.
 * Entry records whether running was already disabled, each stay step adds wind and limits the
 * speed, and release through the visitor list ends in `Calm`.
 */
#include "special_levels/prison/zones/fan_zone.h"

#include "core/extensions/collider_extensions.h"
#include "economy/power_ups/bonus_holder.h"
#include "economy/power_ups/movement_bonuses.h"
#include "engine/content/fields.h"
#include "levels/player/player_view.h"

namespace Cragspire::Levels::Prison {

void FanZone::Describe(Fields& fields) {
    fields.Required("_direction", _direction);
    fields.Required("_power", _power);
    fields.Required("_maxSpeed", _maxSpeed);
    fields("_useBotForce", _useBotForce);
}

void FanZone::OnTriggerEnter(Collider& other) {
    auto* character = other.Object().Find<Player>();
    // A repeated entry must not be admitted again: it would find running disabled by this very
    // zone, and `Calm` would then leave it off.
    if (!character || !character->inputs || _visitors.Contains(*character)) return;
    // The carpet switches running off too, and back on when it ends.
    _visitors.Admit(*character, IsPlayer(other) && character->inputs->IsRunDisabled());
    if (IsPlayer(other)) character->inputs->SetRunState(false);
}

void FanZone::OnTriggerStay(Collider& other) {
    auto* character = other.Object().Find<Player>();
    if (!character || !_visitors.Contains(*character)) return;
    if (!_useBotForce || !IsBot(other)) {
        character->IsClampDisabled = true;
        const auto* view = other.Object().Find<PlayerView>();
        if (view && view->Bonuses().IsCurrent<Bonus::CarpetBonus>()) return;
        character->velocity += _direction * _power;
    }
    // With a limit of 10, a speed of 9 plus 2 of wind along it gives 11 and is cut back to 10. A
    // carpet rider has already returned above and is not limited here.
    character->velocity = ClampLength(character->velocity, _maxSpeed);
}

void FanZone::OnTriggerExit(Collider& other) {
    if (auto* character = other.Object().Find<Player>()) _visitors.Release(*character);
}

void FanZone::Calm(Player& character, bool wasRunDisabled) {
    if (!wasRunDisabled) character.inputs->SetRunState(true);
    character.IsClampDisabled = false;
}

}  // namespace Cragspire::Levels::Prison
