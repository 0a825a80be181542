/*
 * Swaps a character's jump values for stronger ones and remembers the originals in the visitor
 * list. Entry stores them, `Boost` overwrites them, and `Restore` puts them back once a disable
 * zone is left or the character dies. For the player, other power-ups are cleared first and the
 * super jump is blocked meanwhile.
 */
#include "special_levels/prison/zones/power_jump_zone.h"

#include "economy/power_ups/bonus_holder.h"
#include "economy/power_ups/movement_bonuses.h"
#include "engine/content/fields.h"
#include "levels/player/player_view.h"

namespace Cragspire::Levels::Prison {

void PowerJumpZone::JumpValues::GiveTo(Player& character) const {
    character.JumpHeight = height;
    character.FallGravity = fallGravity;
    character.UpGravity = upGravity;
}

void PowerJumpZone::Describe(Fields& fields) {
    fields.Required("_bonusJumpHeight", _bonusJumpHeight);
    fields.Required("_bonusFallGravity", _bonusFallGravity);
    fields("_disableZone", _disableZone);
}

void PowerJumpZone::OnCreate() {
    for (const Ref<PowerJumpDisableZone>& exit : _disableZone) {
        exit->OnExit.Subscribe(this, [this](Collider& leaver) {
            if (auto* character = leaver.Object().Find<Player>()) _boosted.Release(*character);
        });
    }
}

void PowerJumpZone::OnTriggerEnter(Collider& other) {
    auto* character = other.Object().Find<Player>();
    if (!character || _boosted.Contains(*character)) return;

    const auto* view = other.Object().Find<PlayerView>();
    if (view) {
        // First, or a power-up's values would be remembered as the player's own.
        view->Bonuses().DeactivateCurrentBonus();
        view->Bonuses().SetActive<Bonus::SuperJumpBonus>(false);
    }
    // Admitting must come before `Boost`, as it copies the values that the character will get
    // back.
    const LifeToken stay =
        _boosted.Admit(*character, {character->JumpHeight, character->FallGravity, character->UpGravity});
    Boost(*character);
    // A bonus that ends during the stretch may have changed the jump values, so the boost is
    // applied again. The token ends this subscription with the visit.
    if (view)
        view->Bonuses().OnBonusDeactivated.Subscribe(stay, [this, character](Bonus::Bonus&) { Boost(*character); });
}

void PowerJumpZone::Boost(Player& character) const {
    // The one bonus gravity serves both rising and falling: height 30 and gravity 40 give 30, 40,
    // 40.
    JumpValues{_bonusJumpHeight, _bonusFallGravity, _bonusFallGravity}.GiveTo(character);
    if (!character.IsBot()) character.velocity = Vec3(0);
}

void PowerJumpZone::Restore(Player& character, const JumpValues& own) {
    own.GiveTo(character);
    if (const auto* view = character.Object().Find<PlayerView>())
        view->Bonuses().SetActive<Bonus::SuperJumpBonus>(true);
}

}  // namespace Cragspire::Levels::Prison
