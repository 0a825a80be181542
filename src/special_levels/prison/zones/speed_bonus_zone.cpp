/*
 * Keeps the speed power-up alive for one player between entry and exit. While that player is held,
 * the end of another bonus starts the speed bonus again; exit or death drops the subscriptions and
 * allows the super jump again.
 */
#include "special_levels/prison/zones/speed_bonus_zone.h"

#include "economy/power_ups/bonus_holder.h"
#include "economy/power_ups/movement_bonuses.h"
#include "engine/physics/collider.h"

namespace Cragspire::Levels::Prison {

void SpeedBonusZone::OnTriggerEnter(Collider& other) {
    auto* view = other.Object().Find<PlayerView>();
    if (!view || _playerView || !view->Bonuses().IsCurrent<Bonus::SpeedBonus>()) return;
    _playerView = view;
    view->OnPlayerDead.Subscribe(_whileKept, [this] { ClearPlayer(); });
    view->Bonuses().OnBonusDeactivated.Subscribe(_whileKept, [this](Bonus::Bonus& ended) {
        // The speed bonus's own end is left alone, and a dead player gets nothing back.
        if (!dynamic_cast<Bonus::SpeedBonus*>(&ended) && !_playerView->IsDead())
            _playerView->Bonuses().ActivateBonus<Bonus::SpeedBonus>();
    });
}

void SpeedBonusZone::OnTriggerExit(Collider& other) {
    if (!_playerView || &other.Object() != &_playerView->Object()) return;
    const Bonus::BonusHolder& bonuses = _playerView->Bonuses();
    // This empties `_playerView`, which is why the bonuses were fetched first.
    ClearPlayer();
    bonuses.DeactivateBonus<Bonus::SpeedBonus>();
}

void SpeedBonusZone::ClearPlayer() {
    _whileKept.Reset();
    // The pickup took it away.
    std::exchange(_playerView, nullptr)->Bonuses().SetActive<Bonus::SuperJumpBonus>(true);
}

}  // namespace Cragspire::Levels::Prison
