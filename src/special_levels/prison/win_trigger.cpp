/*
 * Ends the level when the player touches the exit: it resets the stored progress, logs the win and
 * then tells the prize view.
 */
#include "special_levels/prison/win_trigger.h"

#include "core/extensions/collider_extensions.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "levels/level_progress.h"

namespace Cragspire::Levels::Prison {

void WinTrigger::Describe(Fields& fields) {
    fields.Inject(_saveLoad);
    fields.Inject(_analytics);
    fields.Inject(_prizeView);
}

void WinTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !Object().IsActiveSelf()) return;
    // Switched off before anything else, so a second contact fails the active check and the win
    // counts once.
    Object().SetActive(false);
    _saveLoad->Save(SceneProgressKey(), 0);

    using Analytics::Networks;
    const Networks networks = Networks::AppStats | Networks::CloudAnalytics | Networks::GameStats;
    _analytics->Log("get_prize", networks);
    _analytics->Log("get_prize_" + World::Current().SceneName(), networks);
    _prizeView->OnPrizeGet();
}

}  // namespace Cragspire::Levels::Prison
