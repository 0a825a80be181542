#pragma once

#include "character/player/player.h"
#include "economy/items/shop_item.h"
#include "economy/power_ups/bonus_view.h"

namespace Cragspire::Bonus {

/// A power-up. It lies below the player's object and is unlocked by one shop item.
class Bonus : public Component {
public:
    Event<Bonus&> OnBonusActivate;
    Event<Bonus&> OnBonusDeactivate;
    /// As it goes with its level.
    Event<> OnBonusDestroy;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override { OnBonusDestroy.Raise(); }

    /// Null for an id that the catalogue lacks.
    Items::ShopItem* BonusItem() const;
    bool IsActive() const { return _isActive; }
    /// False while the level has taken it away: its key does nothing and its button is hidden.
    bool IsAvailable() const { return _isAvailable; }
    /// Seconds that its last switch-on was meant to last; nothing counts them down.
    float ActiveTime() const { return _activeTime; }
    /// Seconds of rest that its last switch-off asked for; nothing counts them down.
    float CooldownTime() const { return _cooldownTime; }

    virtual void SetView(UI::IBonusView& view);
    void ActivateView() const;
    /// What a press of its button or key does.
    virtual void Activate() = 0;
    /// Undoes the effects, if it is on.
    virtual void Deactivate();
    /// Marks it off, with its button idle, and without a sound or an announcement: for when a free try has ended.
    virtual void Disable();
    /// Takes it away, switched off, or gives it back.
    void SetActive(bool isAvailable);
    virtual void OnPlayerDead() {}

protected:
    /// Its item was bought during the level; only a power-up whose item was not owned at the start hears it.
    virtual void OnBuyItem() {}
    virtual void ApplyEffects() {}
    virtual void RemoveEffects() {}

    /// Applies the effects, unless it is on already, and announces it.
    void SwitchOn();
    /// For a kind that is sold: offers it while it is not owned, else switches it on or off.
    void ToggleIfOwned();
    void BindView(UI::IBonusView& view);
    /// Whether the player's key for it counts now.
    bool HearsKeys() const;
    Player& GetPlayer() const { return *_player; }

    Ref<UI::IBonusView> _bonusView;
    SoundClip _activateClip;
    bool _isActive = false;
    float _activeTime = 0;
    float _cooldownTime = 0;

private:
    std::string AssociatedItemId;
    Ref<Player> _player;
    SoundClip _deactivateClip;
    bool _isAvailable = true;
};

}  // namespace Cragspire::Bonus
