/*
 * Gives economy tests short access to the running game's wallet, store, shop, wardrobe and
 * windows, along with a way to build objects from JSON. The services are resolved anew on each
 * call, so the helpers still work after a test boots a second game.
 */
#pragma once

#include "core/windows/window_manager.h"
#include "economy/items/shop_items_container.h"
#include "economy/outfits/character_outfit.h"
#include "economy/shop/in_game_shop.h"
#include "engine/content/content.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/game_test.h"

namespace Cragspire {

/// The game in its main menu, with the shipped catalogue.
class EconomyTest : public GameTest {
protected:
    /// Makes and injects an object of the running scene.
    SceneObject& Make(const std::string& json) {
        // A fresh id for each call, made/1, made/2 and so on, keeps the templates of one test
        // apart.
        const std::string id = fmt::format("made/{}", ++_made);
        GetContent().AddFile(id + ".json", json);
        return LifetimeScope::Current()->GetContainer().Instantiate(Template(id));
    }

    IWallet& Wallet() { return Resolve<IWallet>(); }
    PlayerCurrency& Balance() { return Wallet().Currency(); }
    Save::ISaveLoad& Store() { return Resolve<Save::ISaveLoad>(); }
    Character::CharacterOutfit& Wardrobe() { return Resolve<Character::CharacterOutfit>(); }
    static Items::ShopItem& Item(std::string_view id) { return Items::ShopItemsContainer::RequireShopItem(id); }
    // Named from the shop's side: the player is the one who buys.
    void Sell(std::string_view id) { Resolve<Shop::InGameShop>().Buy(id); }

    // Goes through the store, so values not yet written count too. The result is JSON, so a string
    // comes back with its quotes.
    std::string Stored(std::string_view key) { return Store().Load<Json>(key).Dump(); }
    std::vector<std::string> OpenWindows() { return GetWorld().Find<WindowManager>()->OpenWindowIds(); }
    static std::string TextOf(SceneObject& object, std::string_view path = ".") {
        return object.FindChild(path)->Get<Text>().GetText();
    }
    static bool IsOn(SceneObject& object, std::string_view path) { return object.FindChild(path)->IsActiveSelf(); }

    /// No frame runs meanwhile, nor after.
    void StayAway(double seconds) {
        GetWorld().SetInBackground(true);
        // The time has to pass between the two switches, so that the return to the foreground
        // finds it gone.
        Time().PassInBackground(seconds);
        GetWorld().SetInBackground(false);
    }

private:
    int _made = 0;
};

}  // namespace Cragspire
