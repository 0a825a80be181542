#include "economy/power_ups/bonus_trial.h"

#include "engine/content/fields.h"

namespace Cragspire::Bonus {

void BonusTrial::Describe(Fields& fields) {
    fields.Required("_trialItem", _trialItem);
    fields.Required("_normalItem", _normalItem);
}

void BonusTrial::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    _bonusState = saveLoad.Load<BonusState>(SaveKey());
    Bonus& bonus = Object().Get<Bonus>();

    // A trial that the game ended in is spent, and never resumed. So is any value that is none of the three.
    if (_bonusState == BonusState::Active) bonus.Disable();
    if (_normalItem->IsBought() || _bonusState != BonusState::None) SetState(BonusState::Done);
    // An ad may have granted the item for a trial that was never begun.
    if (!_normalItem->IsBought()) _trialItem->DropItem();

    bonus.OnBonusActivate.Subscribe(this, [this](Bonus&) { Begin(); });
    bonus.OnBonusDeactivate.Subscribe(this, [this](Bonus& ended) { End(&ended); });
    bonus.OnBonusDestroy.Subscribe(this, [this] { End(nullptr); });
    _normalItem->OnBuy.Subscribe(this, [this](Items::ShopItem&, bool) { SetState(BonusState::Done); });
}

void BonusTrial::Begin() {
    if (_bonusState == BonusState::None) SetState(BonusState::Active);
}

void BonusTrial::End(Bonus* switchedOff) {
    if (_bonusState != BonusState::Active) return;
    if (switchedOff) switchedOff->Disable();
    _trialItem->DropItem();
    SetState(BonusState::Done);
}

void BonusTrial::SetState(BonusState state) {
    if (std::exchange(_bonusState, state) == state) return;
    _saveLoad->Save(SaveKey(), state);
    _saveLoad->Push();
}

}  // namespace Cragspire::Bonus
