#pragma once

#include "economy/power_ups/bonus.h"

namespace Cragspire::Bonus {

/// Knows the power-ups on and below its object, binds them to their buttons and keeps at most one on.
/// The operations by type do nothing where the level has no such power-up.
class BonusHolder final : public Component {
public:
    Event<Bonus&> OnBonusActivated;
    Event<Bonus&> OnBonusDeactivated;

    /// Once, when the level places the player.
    void Init();

    bool CanActivate() const { return !_currentActiveBonus; }
    template <class Kind>
    bool IsCurrent() const {
        return _currentActiveBonus && _currentActiveBonus.Get() == Find<Kind>();
    }
    Bonus* GetBonus(std::string_view itemId) const;

    template <class Kind>
    Kind* Find() const {
        return Object().FindInChildren<Kind>(Include::Inactive);
    }
    template <class Kind>
    void ActivateBonus() const {
        if (Kind* bonus = Find<Kind>(); bonus && !bonus->IsActive()) bonus->Activate();
    }
    template <class Kind>
    void DeactivateBonus() const {
        if (Kind* bonus = Find<Kind>(); bonus && bonus->IsActive()) bonus->Deactivate();
    }
    template <class Kind>
    void SetActive(bool isAvailable) const {
        if (Kind* bonus = Find<Kind>()) bonus->SetActive(isAvailable);
    }

    void DeactivateCurrentBonus() const;
    void DisableAllBonuses() const {
        ForEachBonus([](Bonus& bonus) { bonus.SetActive(false); });
    }
    void EnableAllBonuses() const {
        ForEachBonus([](Bonus& bonus) { bonus.SetActive(true); });
    }
    void OnPlayerDead() const {
        ForEachBonus([](Bonus& bonus) { bonus.OnPlayerDead(); });
    }

private:
    void ForEachBonus(const std::function<void(Bonus&)>& action) const {
        Object().ForEachInChildren<Bonus>(action, Include::Inactive);
    }
    void SetActiveBonus(Bonus& bonus);
    void ResetActiveBonus(Bonus& bonus);

    Ref<Bonus> _currentActiveBonus;
};

}  // namespace Cragspire::Bonus
