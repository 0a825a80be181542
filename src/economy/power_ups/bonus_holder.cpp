/*
 * Pairs power-ups with their buttons and lets one be current at a time. Control runs through
 * events: a power-up switches itself on and announces it, and only then does the holder switch the
 * former one off. Init makes these subscriptions, so nothing is tracked before it.
 */
#include "economy/power_ups/bonus_holder.h"

#include "core/boot/full_load.h"

namespace Cragspire::Bonus {

void BonusHolder::Init() {
    const UI::ButtonPlatform platform = FullLoad::IsPC() ? UI::ButtonPlatform::Pc : UI::ButtonPlatform::Mobile;
    for (UI::IBonusView* view : World::Current().FindAll<UI::IBonusView>(Include::Inactive)) {
        Bonus* bonus = view->PlatformToEnable() == platform ? GetBonus(view->BonusItem()) : nullptr;
        // Hides buttons of the other platform and those whose item belongs to no power-up here.
        bonus ? bonus->SetView(*view) : view->SetActive(false);
    }
    ForEachBonus([this](Bonus& bonus) {
        bonus.OnBonusActivate.Subscribe(this, &BonusHolder::SetActiveBonus);
        bonus.OnBonusDeactivate.Subscribe(this, &BonusHolder::ResetActiveBonus);
    });
}

Bonus* BonusHolder::GetBonus(std::string_view itemId) const {
    for (Bonus* bonus : Object().FindAllInChildren<Bonus>(Include::Inactive)) {
        if (bonus->BonusItem() && bonus->BonusItem()->LocalId() == itemId) return bonus;
    }
    return nullptr;
}

void BonusHolder::DeactivateCurrentBonus() const {
    if (_currentActiveBonus) _currentActiveBonus->Deactivate();
}

void BonusHolder::SetActiveBonus(Bonus& bonus) {
    if (_currentActiveBonus == &bonus) return;
    // Must come before the new one is stored. If A is on and B announces itself, A's Deactivate
    // leads to ResetActiveBonus, which empties the reference, and then B goes in. Stored earlier,
    // B would be the one switched off.
    DeactivateCurrentBonus();
    _currentActiveBonus = bonus;
    OnBonusActivated.Raise(bonus);
}

void BonusHolder::ResetActiveBonus(Bonus& bonus) {
    _currentActiveBonus = nullptr;
    OnBonusDeactivated.Raise(bonus);
}

}  // namespace Cragspire::Bonus
