/*
 * Turns climbed height into ladder money with two coroutines. Behaviour checks the height each
 * frame on a ladder and adds to the sum; HideBehaviour waits for the ground zone, pays and clears.
 * OnStateChanged switches between them. The sum and the greatest height stay in the fields between
 * the two, which lets a climb resumed before the payout go on where it stopped.
 */
#include "level12/reward/height_reward.h"

#include "character/player/player.h"
#include "character/states/player_states.h"
#include "core/contracts/wallet.h"
#include "core/extensions/number_format.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "level12/bonus/bonus_timer.h"
#include "level12/common/state_changes.h"
#include "level12/height/distance_counter.h"
#include "level12/height/object_group_holder.h"
#include "level12/pets/reward_multiplier_holder.h"
#include "level12/reward/reward_amounts.h"
#include "level12/reward/reward_trigger.h"

namespace Cragspire::Levels::Level_12 {

void HeightReward::Describe(Fields& fields) {
    fields.Required("_distanceCounter", _distanceCounter);
    fields.Required("_player", _player);
    fields.Required("_rewardTrigger", _rewardTrigger);
    fields.Required("_rewardOutput", _rewardOutput);
    fields("_testMultiplier", _testMultiplier);
    fields.Required("_bonusTimer", _bonusTimer);
    fields.Required("_objectGroupHolder", _objectGroupHolder);
}

void HeightReward::OnEnable() {
    // An unpaid reward keeps its display when the component is enabled again.
    if (!_isActive) _objectGroupHolder->Hide();
    FollowStateChanges(*this, *_player, [this] { OnStateChanged(); });
}

bool HeightReward::IsOnLadder() const {
    return _player->states->IsCurrentOfType<LadderPlayerState>();
}

void HeightReward::OnStateChanged() {
    // A running climb means the player was on a ladder until now. This part must come before the
    // start below, because a new Behaviour cancels the payout wait that is started here. A change
    // between two states off the ladder does neither.
    if (_source.IsRunning()) {
        _source.Cancel();
        _hideSource = Start(HideBehaviour());
    }
    if (IsOnLadder()) _source = Start(Behaviour());
}

Task<> HeightReward::Behaviour() {
    _isActive = true;
    _hideSource.Cancel();  // The payout waits for the end of this climb too.
    _objectGroupHolder->Show();
    // A greatest height of 0 means that the last sum was paid or nothing was gained yet. Otherwise
    // the sum and the heights carry on from the interrupted climb.
    if (_maxHeight == 0) {
        _previousHeight = 0;
        CurrentReward = 0;
    }
    while (true) {
        const int previous = _previousHeight;
        const int height = _distanceCounter->CurrentHeight();
        _previousHeight = height;
        // Only a new greatest height earns. At a multiplier of 1 and other factors of 1, heights
        // read as 4, 5, 3, 5 and 6 earn 4, 1, 0, 0 and 1.
        if (height > _maxHeight) {
            _maxHeight = height;
            const float multiplier = Pet::RewardMultiplier::RewardMultiplierHolder::Multiplier();
            // Each gain is cut to a whole number by itself: at a multiplier of 1.5, two gains of
            // one metre add 1 and 1, while one gain of two metres adds 3.
            CurrentReward = SaturatingAdd(CurrentReward, RewardIncrement(multiplier, previous, height, _testMultiplier,
                                                                         _bonusTimer->BonusMultiplier()));
            _rewardOutput->SetText(Tools::Format(CurrentReward));
        }
        co_await NextFrame();
    }
}

Task<> HeightReward::HideBehaviour() {
    co_await NextFrame();  // The climb ends at its next check, a frame after it was left.
    co_await WaitUntil([this] { return _rewardTrigger->PlayerTriggered(); });
    // The sum must be paid before it is cleared below.
    _wallet->TryChangeCurrencyLong(CurrencyType::Ladder, CurrentReward);
    _objectGroupHolder->Hide();
    CurrentReward = 0;
    // This marks the climb as paid. If it stayed at 6, the next climb would earn nothing for its
    // first 6 metres.
    _maxHeight = 0;
    MessageModule::Send(Messages::M_RewardGiven{.IsBot = false, .Position = _player->Object().Position()});
    _isActive = false;
}

}  // namespace Cragspire::Levels::Level_12
