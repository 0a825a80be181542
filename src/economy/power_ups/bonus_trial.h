#pragma once

#include "core/contracts/save_load.h"
#include "economy/power_ups/bonus.h"
#include "economy/power_ups/bonus_state.h"

namespace Cragspire::Bonus {

/// The one free try of the power-up on its object. An ad grants the power-up's item; this takes the item back when
/// the power-up next goes off. It lives with the power-up because a fade destroys the window that made the offer.
class BonusTrial final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);

    BonusState State() const { return _bonusState; }
    Items::ShopItem& NormalItem() const { return *_normalItem; }

private:
    std::string SaveKey() const { return _trialItem->LocalId() + "Bonus"; }
    void SetState(BonusState state);
    void Begin();
    /// When the power-up goes off, or with the level when there is none to switch off.
    void End(Bonus* switchedOff);

    Ref<Items::ShopItem> _trialItem;   ///< The power-up's own item.
    Ref<Items::ShopItem> _normalItem;  ///< The bundle that unlocks it for good.
    Save::ISaveLoad* _saveLoad = nullptr;
    BonusState _bonusState = BonusState::None;
};

}  // namespace Cragspire::Bonus
