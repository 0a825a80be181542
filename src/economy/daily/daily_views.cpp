/*
 * Shows the calendar's state by asking it again at each Update, so a claim or a new date appears
 * without any event. The view switches between ready and waiting objects, while each tile fills in
 * its fixed texts on enabling and then refreshes its marks.
 */
#include "economy/daily/daily_views.h"

#include "core/extensions/object_extensions.h"
#include "economy/daily/daily_rewards.h"
#include "economy/time/countdown.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace Cragspire::UI {

void DailyRewardsView::Describe(Fields& fields) {
    fields("_whenReady", _whenReady);
    fields("_whenWaiting", _whenWaiting);
    fields("_countdown", _countdown);
    fields.Operation("Claim", [] { Ref(DailyRewards::instance())->Claim(); });
}

void DailyRewardsView::Update() {
    const Ref calendar(DailyRewards::instance());
    SetAllActive(_whenReady, calendar->CanClaim());
    SetAllActive(_whenWaiting, !calendar->CanClaim());
    const TimeLeft left(calendar->SecondsToWait());
    // Days are folded into hours because a claim exactly at midnight leaves one full day, shown as
    // 24:00:00.
    if (_countdown) _countdown->Format("{:02}:{:02}:{:02}", left.days * 24 + left.hours, left.minutes, left.seconds);
}

void DailyRewardTile::Describe(Fields& fields) {
    fields.Required("_day", _day);
    fields.Required("_titleKey", _titleKey);
    fields.Required("_title", _title);
    fields.Required("_amount", _amount);
    fields.Required("_icon", _icon);
    fields("_unitIcons", _unitIcons);
    fields.Required("_readyMark", _readyMark);
    fields.Required("_claimedMark", _claimedMark);
}

void DailyRewardTile::OnEnable() {
    const DailyReward& reward = Ref(DailyRewards::instance())->GetReward(_day);
    _title->SetText(Shared<Localization>().Format(_titleKey, _day));
    _amount->Format("{}", reward.amount);
    // A unit without an entry keeps the icon's present sprite.
    if (const auto icon = _unitIcons.find(reward.unit); icon != _unitIcons.end()) _icon->SetSprite(icon->second);
    Update();
}

void DailyRewardTile::Update() {
    const Ref calendar(DailyRewards::instance());
    const bool isReady = _day == calendar->Today() && calendar->CanClaim();
    _readyMark->SetActive(isReady);
    // If day 3 is ready, days 1 and 2 are marked claimed; once it is taken, day 3 joins them.
    _claimedMark->SetActive(_day <= calendar->Today() && !isReady);
}

}  // namespace Cragspire::UI
