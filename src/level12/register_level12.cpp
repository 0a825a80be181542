/*
 * Hands the level's component types to the registry in one call, grouped by feature. It keeps no
 * state and creates no components itself. The types are template arguments, so the header of each
 * has to be included here, and a new component needs both its include and its place in a list.
 */
#include "level12/register_level12.h"

#include "engine/content/registry.h"
#include "level12/animation/camera_shake_effect.h"
#include "level12/bonus/bonus_timer.h"
#include "level12/bonus/bonus_zone.h"
#include "level12/bonus/reward_bonus_window.h"
#include "level12/data/level12_data_holder.h"
#include "level12/data/level12_save_handler.h"
#include "level12/height/auto_climb_handler.h"
#include "level12/height/bot_ladder_climber.h"
#include "level12/height/distance_counter.h"
#include "level12/height/height_presenter.h"
#include "level12/height/object_group_holder.h"
#include "level12/height/player_input_manager_level12.h"
#include "level12/pets/followers/object_sin_animator.h"
#include "level12/pets/followers/pet_follow.h"
#include "level12/pets/followers/pet_holder.h"
#include "level12/pets/inventory/inventory_buttons.h"
#include "level12/pets/inventory/merge_handler.h"
#include "level12/pets/inventory/pet_inventory_item_view.h"
#include "level12/pets/inventory/pet_inventory_page.h"
#include "level12/pets/pet_data_build_handler.h"
#include "level12/pets/pet_save_holder.h"
#include "level12/pets/pet_tables.h"
#include "level12/pets/reward_multiplier_holder.h"
#include "level12/pets/shop/pet_buy_handler.h"
#include "level12/pets/shop/pet_shop_item_view.h"
#include "level12/pets/shop/pet_shop_page_controller.h"
#include "level12/reward/height_reward.h"
#include "level12/reward/reward_given_handler.h"
#include "level12/wings/bot_wings_spawner.h"
#include "level12/wings/climb_speed_setter.h"
#include "level12/wings/wing_equip_button.h"
#include "level12/wings/wings_data_holder.h"
#include "level12/wings/wings_page_controller.h"
#include "level12/wings/wings_shop_item_view.h"

namespace Cragspire {

// Helper types have no entry of their own: PetOutfitData and PoolData are parts of the components
// that hold them, and RewardMultiplierHolder is a Tracked object, not a Component.
void RegisterLevel12(Registry& registry) {
    using namespace Levels::Level_12;
    registry.AddAll<Level12DataBuilder, HeightDataBuildHandler, ClimbDataBuildHandler, Level12SaveHandler>();
    registry.AddAll<DistanceCounter, HeightPresenter, HeightView, AutoClimbHandler, ObjectGroupHolder,
                    PlayerInputManager_Level12, BotLadderClimber>();
    registry.AddAll<Bonus::BonusTimer, Bonus::BonusTimerView, Bonus::BonusZone, Bonus::RewardBonusWindow>();
    // These work as a set. HeightReward waits on a RewardTrigger, GroundedSender looks for one on
    // what it touches, and both send the message that RewardGivenHandler turns into a burst, with
    // a CameraShakeEffect if the burst carries one.
    registry.AddAll<HeightReward, RewardTrigger, GroundedSender, RewardGivenHandler, Animation::CameraShakeEffect>();
    // The namespaces don't follow the folders here: PetSaveHolder is in Pet::Shop although its
    // header lies directly under level12/pets.
    registry.AddAll<Wings::WingsDataHolder, Pet::RewardMultiplier::PetDataHolder, Pet::Shop::PetSaveHolder,
                    Pet::RewardMultiplier::PetDataBuildHandler>();
    registry.AddAll<ClimbSpeed::PlayerClimbSpeedSetter, ClimbSpeed::BotClimbSpeedSetter, Wings::BotWingsSpawner>();
    registry.AddAll<Wings::WingsPageController, Wings::WingsShopItemView, Wings::WingEquipButton>();
    // The page fills the item views directly but reaches PetBuyHandler only through M_PetBuy, so
    // the compiler would not notice if the handler were left out of this list.
    registry.AddAll<Pet::Shop::PetShopPageController, Pet::Shop::PetShopItemView, Pet::Shop::PetBuyHandler>();
    registry.AddAll<Pet::Inventory::PetInventoryPage, Pet::Inventory::PetInventoryItemView, Pet::Inventory::EquipButton,
                    Pet::Inventory::EquipBestButton, Pet::Inventory::DeleteButton, Pet::Inventory::OpenInventoryButton,
                    Pet::Inventory::MergeHandler>();
    registry.AddAll<Pet::PlayerPetHolder, Pet::BotPetHolder, Pet::PetFollow, Pet::ObjectSinAnimator>();
}

}  // namespace Cragspire
