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

    void Describe(Fields& fields) override;

    /// Null for an id that the catalogue lacks.
    Items::ShopItem* BonusItem() const;
    bool IsActive() const { return _isActive; }
    /// False while the level has taken it away: its key does nothing and its button is hidden.
    bool IsAvailable() const { return _isAvailable; }

    virtual void SetView(UI::IBonusView& view);
    void ActivateView() const;
    /// What a press of its button or key does.
    virtual void Activate() = 0;
    /// Undoes the effects, if it is on.
    virtual void Deactivate();
    /// Takes it away, switched off, or gives it back.
    void SetActive(bool isAvailable);
    virtual void OnPlayerDead() {}

protected:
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

private:
    std::string AssociatedItemId;
    Ref<Player> _player;
    SoundClip _deactivateClip;
    bool _isAvailable = true;
};

}  // namespace Cragspire::Bonus
