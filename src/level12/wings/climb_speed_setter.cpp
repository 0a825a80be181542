/*
 * Sets the climb speed multipliers of a player or bot from the wings it wears. The shared base
 * reacts to state changes, asks its subclass for an item id through WingsID, and looks that id up
 * in the level's climb speed table. The subclasses differ in where the id comes from: the player's
 * outfit slot or the bot's last draw.
 */
#include "level12/wings/climb_speed_setter.h"

#include "character/player/player.h"
#include "character/states/player_states.h"
#include "economy/outfits/outfit_changers.h"
#include "economy/outfits/outfit_info.h"
#include "engine/content/fields.h"
#include "level12/common/state_changes.h"
#include "level12/data/level12_data_holder.h"
#include "level12/wings/bot_wings_spawner.h"

namespace Cragspire::Levels::Level_12::ClimbSpeed {

void ClimbSpeedSetter::Describe(Fields& fields) {
    fields.Required("_player", _player);
}

void ClimbSpeedSetter::OnEnable() {
    FollowStateChanges(*this, *_player, [this] { OnStateChanged(); });
}

void ClimbSpeedSetter::OnStateChanged() {
    float multiplier = 1;
    if (_player->states->IsCurrentOfType<LadderPlayerState>()) {
        const std::optional<std::string> id = WingsID();
        const auto* table = Level12DataHolder::ClimbSpeedData();
        // Without an id, a table or a row, both stats keep what was last written. With a row of 3,
        // both become 3 on the ladder and 1 again at the next change to another state.
        if (!id || !table) return;
        const auto row = table->find(*id);
        if (row == table->end()) return;
        multiplier = row->second;
    }
    _player->RuntimeStats.CurrentClimbSpeedMultiplier = multiplier;
    _player->RuntimeStats.MaxClimbSpeedMultiplier = multiplier;
}

void PlayerClimbSpeedSetter::Describe(Fields& fields) {
    ClimbSpeedSetter::Describe(fields);
    fields.Required("_spawner", _spawner);
}

std::optional<std::string> PlayerClimbSpeedSetter::WingsID() const {
    // The slot is checked first, so ItemKey is not asked of a changer without one.
    if (!_spawner->HasSlot()) return std::nullopt;
    return _spawner->ItemKey();
}

void BotClimbSpeedSetter::Describe(Fields& fields) {
    ClimbSpeedSetter::Describe(fields);
    fields.Required("_spawner", _spawner);
}

std::optional<std::string> BotClimbSpeedSetter::WingsID() const {
    const Items::OutfitInfo* wing = _spawner->CurrentOutfit().Value();
    return wing ? std::optional(wing->AssociatedItemId()) : std::nullopt;
}

}  // namespace Cragspire::Levels::Level_12::ClimbSpeed
