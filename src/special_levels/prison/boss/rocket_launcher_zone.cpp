/*
 * Arms a player who enters and starts the boss fight, then undoes the arming when either dies.
 * _bonusHolder is set only while a player is armed, and _whileArmed holds the subscriptions to
 * that player.
 */
#include "special_levels/prison/boss/rocket_launcher_zone.h"

#include "economy/power_ups/movement_bonuses.h"
#include "economy/power_ups/rocket_launcher_bonus.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "levels/player/player_view.h"

namespace Cragspire::Levels::Prison {
namespace {

/// While the player has the launcher it is the only power-up.
void SwapForLauncher(const Bonus::BonusHolder& bonuses, bool isArmed) {
    bonuses.SetActive<Bonus::RocketLauncherBonus>(isArmed);
    bonuses.SetActive<Bonus::CarpetBonus>(!isArmed);
    bonuses.SetActive<Bonus::SuperJumpBonus>(!isArmed);
}

}  // namespace

void RocketLauncherZone::Describe(Fields& fields) {
    fields.Required("_bossHealth", _bossHealth);
    fields("_isZoneActive", _isZoneActive);
}

void RocketLauncherZone::OnCreate() {
    _bossHealth->OnBossDead.Subscribe(this, [this] {
        Drop();
        // Nothing here sets it back, so the zone arms nobody after the boss's death.
        _isZoneActive = false;
    });
}

void RocketLauncherZone::OnTriggerEnter(Collider& other) {
    auto* view = other.Object().Find<PlayerView>();
    if (!_isZoneActive || !view || view->Bonuses().IsCurrent<Bonus::RocketLauncherBonus>()) return;

    _bonusHolder = view->Bonuses();
    SwapForLauncher(*_bonusHolder, true);
    _bonusHolder->ActivateBonus<Bonus::RocketLauncherBonus>();
    _bossHealth->Activate();

    // A player whose launcher has run out can enter again without a Drop(). The earlier
    // subscriptions must go first, or each event would be handled twice.
    _whileArmed.Reset();
    view->OnPlayerDead.Subscribe(_whileArmed, [this] { Drop(); });
    _bonusHolder->OnBonusDeactivated.Subscribe(_whileArmed, [this](Bonus::Bonus&) { _bossHealth->Deactivate(); });
}

void RocketLauncherZone::Drop() {
    if (!_bonusHolder) return;
    // The holder is emptied as it is handed over, so a second death finds null and changes
    // nothing.
    SwapForLauncher(*std::exchange(_bonusHolder, nullptr), false);
    _whileArmed.Reset();
}

}  // namespace Cragspire::Levels::Prison
