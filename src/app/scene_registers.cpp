/*
 * Lets a scene put its own objects into the dependency container. Content names a register and
 * points its one field at a component; a scope then calls Register, which hands that component to
 * the container builder. One template serves for all of these registers, and RegisterComposition
 * gives each combination of field, type and interfaces the name that content uses. InputEnabler is
 * the exception, with no field and nothing from the scene.
 */
#include "app/scene_registers.h"

#include "app/scopes.h"
#include "bots/looks/outfit_preset_holder.h"
#include "core/contracts/prize_view.h"
#include "core/contracts/rate_us_request.h"
#include "core/input/mobile_ui.h"
#include "core/input/pc_ui.h"
#include "core/scene_tools/player_camera_holder.h"
#include "core/windows/waiter.h"
#include "core/windows/window_manager.h"
#include "economy/item_views/reward_window.h"
#include "economy/items/currency_buy_items_view.h"
#include "economy/items/shop_items_container.h"
#include "economy/offers/gem_exchange.h"
#include "economy/outfits/character_outfit.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "levels/player/player_view.h"
#include "special_levels/dont_move/move_seeker.h"

namespace Cragspire {
namespace {

/// A field's name as a template argument.
template <size_t Size>
struct FieldName {
    // Public, because a class type can be a template argument only if its members are.
    char text[Size]{};

    // Not explicit, so that a plain string literal converts. Size is deduced and counts the
    // closing null: "_waiter" gives 8, and text is a complete C string.
    constexpr FieldName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
};

/// Registers the component that its one field names: as `Faces`, or without any as itself.
template <FieldName Field, class T, class... Faces>
class InstanceRegister : public Services::AbstractSceneRegister {
public:
    // Field.text lives as long as the program, so the name may be kept without a copy.
    void Describe(Fields& fields) override { fields.Required(Field.text, _instance); }

    // The reference is used without a test, which is why Describe marks it as required and has to
    // run first.
    void Register(ContainerBuilder& builder) override {
        Registration<T> registration = builder.RegisterInstance(*_instance);
        // Once faces are given, T itself is not among them unless it is listed again. The template
        // keyword is needed because the registration's type depends on T.
        if constexpr (sizeof...(Faces) > 0) registration.template As<Faces...>();
    }

private:
    Ref<T> _instance;
};

/// Adds the input actions, which the container owns.
class InputEnabler : public Services::AbstractSceneRegister {
public:
    void Register(ContainerBuilder& builder) override { builder.Register<Input::PlayerInputSystem>(); }
};

}  // namespace

// The quoted names are a contract with the content: changing a register's name or its field's name
// here means changing each scene that uses it.
void RegisterComposition(Registry& registry) {
    registry.AddAll<GameScope, MenuScope, LevelScope>();
    registry.Add<InputEnabler>("InputEnabler");
    // The first type is the component's own and the rest are what others ask for, so the window
    // manager is offered through its interfaces and not as WindowManager.
    registry.Add<InstanceRegister<"_windowManager", WindowManager, IWindowRequest, IInterfaceController,
                                  Scene::ILoadCondition, IInputUiRequest, IRewardRequest>>("WindowManagerRegister");
    registry.Add<InstanceRegister<"_rateUsHandler", Feedback::RateUs::IRateUsRequest>>("RateUsRegister");
    registry.Add<InstanceRegister<"_waiter", Waiter>>("WaiterRegister");
    registry.Add<InstanceRegister<"_effectsSource", AudioSource>>("EffectsAudioSourceRegister");
    registry.Add<InstanceRegister<"_mobileUI", Input::MobileUI>>("MobileUIRegister");
    registry.Add<InstanceRegister<"_pcui", UI::PCUI>>("PCUIRegister");
    registry.Add<InstanceRegister<"_cameraHolder", PlayerCameraHolder>>("PlayerCameraRegister");
    registry.Add<InstanceRegister<"_playerView", Levels::PlayerView>>("PlayerSceneRegister");
    registry.Add<InstanceRegister<"_presetHolder", BotSystem::OutfitPresetHolder>>("OutfitPresetHolderRegister");
    // The type here is itself an interface, so the field accepts whichever prize view the scene
    // has.
    registry.Add<InstanceRegister<"_prizeView", Levels::IPrizeView>>("PrizeViewRegister");
    registry.Add<InstanceRegister<"_moveSeeker", Levels::DontMove::MoveSeeker, Levels::DontMove::IDontMoveState,
                                  IInterfaceController>>("DontMoveStateRegister");
    registry.Add<InstanceRegister<"_itemsContainer", Items::ShopItemsContainer>>("ShopItemsRegister");
    registry.Add<InstanceRegister<"_rewardWindow", UI::RewardWindow>>("RewardWindowRegister");
    registry.Add<InstanceRegister<"_itemsView", CurrencyBuyItemsView, Shop::IItemCurrencyInfo>>("CurrencyInfoRegister");
    registry.Add<InstanceRegister<"_coinsOffer", Donate::GemsToCoinsOfferWindow>>("GemsToCoinsOfferRegister");
    // CharacterOutfit stands here twice on purpose: first as the type of the field, then as a
    // face, so that it can be asked for directly as well as through IWornOutfits.
    registry.Add<
        InstanceRegister<"_characterOutfit", Character::CharacterOutfit, Character::CharacterOutfit, IWornOutfits>>(
        "OutfitRegister");
}

}  // namespace Cragspire
