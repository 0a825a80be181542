/*
 * Tests buying and owning from the wallet up to the objects in a scene that react to a purchase.
 * Most tests boot the game, set a balance, sell an item by its id, and then look at the balance,
 * the saved text, the open windows or an object built from JSON. Prices and owned items come from
 * the game's content, so the sums below depend on it. Steps stand between a sale and the checks on
 * windows, which open over a few frames.
 */
#include "economy/item_views/price_views.h"
#include "economy/item_views/shop_item_enabler.h"
#include "economy/item_views/shop_tag.h"
#include "economy/items/item_currency_info.h"
#include "economy/items/multiply_item.h"
#include "tests/economy/economy_test.h"

namespace Cragspire {
namespace {

using ShopTest = EconomyTest;
using testing::ElementsAre;

// Follows gems from 0 to 3 and back to exactly 0, which is allowed, while a withdrawal of 4 is
// refused. The smallest int is tried because it has no positive counterpart, so code that negates
// the amount would overflow.
TEST_F(ShopTest, TheWalletRefusesOverdraftsStopsAtItsLimitAndStoresOneRecord) {
    Boot();
    constexpr int Most = std::numeric_limits<int>::max();
    int changes = 0;
    // Declared after the counter, so the subscription's lifetime ends before the counter that the
    // callback writes to.
    const Lifetime listening;
    Wallet().OnCurrencyChanged.Subscribe(listening, [&] { ++changes; });

    EXPECT_TRUE(Wallet().TryChangeCurrencyInt(CurrencyType::Gems, 3));
    EXPECT_FALSE(Wallet().TryChangeCurrencyInt(CurrencyType::Gems, -4));
    EXPECT_FALSE(Wallet().TryChangeCurrencyInt(CurrencyType::Gems, std::numeric_limits<int>::min()));
    // Each method serves its own currencies: ladder money needs 64 bits and is rejected by the int
    // method, and coins are rejected by the long one. These calls throw instead of returning
    // false.
    EXPECT_ANY_THROW(Wallet().TryChangeCurrencyInt(CurrencyType::Ladder, 1));
    EXPECT_ANY_THROW(Wallet().TryChangeCurrencyLong(CurrencyType::Coins, 1));
    // Neither the refusals nor the throws raised the event, so the one change is the deposit of 3.
    EXPECT_EQ(changes, 1);

    // Twice 2147483642 does not fit an int. The second deposit still succeeds but stops at
    // 2147483647, as the stored record shows.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Wallet().TryChangeCurrencyInt(CurrencyType::Coins, Most - 5));
    EXPECT_TRUE(Wallet().TryChangeCurrencyLong(CurrencyType::Ladder, 5'000'000'000));
    EXPECT_EQ(Stored("WalletSaveKey"),
              R"({"GemsCurrency":3,"CoinsCurrency":2147483647,"TicketsCurrency":0,"LadderCurrency":5000000000})");
    EXPECT_TRUE(Wallet().TryChangeCurrencyInt(CurrencyType::Gems, -3));
}

TEST_F(ShopTest, ASaleChargesTheItemsOwnCurrencyAndARefusalChangesNothing) {
    // The file is added before the boot, so the item is there when the game starts. Its coin price
    // of 1 is a decoy: with 59 coins in hand, a sale that looked at the wrong currency would go
    // through.
    Prepare().GetContent().AddFile(
        "items/made.json",
        R"({"type": "ShopItem", "assets": {"rung": {"_currencyType": "Ladder", "_ladderPrice": 1500, "_coinsPrice": 1}}})");
    Boot();
    Balance() = {.GemsCurrency = 40, .CoinsCurrency = 59};
    int refusals = 0;
    const Lifetime listening;
    for (const char* id : {"rung", "hat_beanie"})
        Item(id).OnBuyFailed.Subscribe(listening, [&](Shop::ReasonFailed) { ++refusals; });

    // An unknown id must neither throw nor open a window.
    Sell("no such item");
    Sell("rung");
    Step(3);
    // A lack of ladder money is refused without a window, while the beanie, one coin too dear at
    // 60, opens NoMoney.
    EXPECT_THAT(OpenWindows(), ElementsAre("Main"));
    Sell("hat_beanie");
    Step(3);
    EXPECT_THAT(OpenWindows(), ElementsAre("Main", "NoMoney"));
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(Balance().CoinsCurrency, 59);
    EXPECT_FALSE(Item("hat_beanie").IsBought());

    // The chest turns the 40 gems into 750 coins, which then pay for the beanie: 59 + 750 - 60 =
    // 749.
    Sell("coin_chest");
    Sell("hat_beanie");
    Step();
    EXPECT_EQ(Balance().GemsCurrency, 0);
    EXPECT_EQ(Balance().CoinsCurrency, 59 + 750 - 60);
    EXPECT_EQ(Stored("hat_beanie"), "true");
    EXPECT_EQ(Stored("hat_party"), "false");
    // The chest can be bought again, so unlike a hat it leaves no record of being owned.
    EXPECT_EQ(Stored("coin_chest"), "null");

    // The same ladder price, and one in tickets, on a buy button.
    SceneObject& view = Make(
        R"({"BuyButtonView": {"_buttonImage": "Button", "_buyButton": "Button", "_countText": "Price", "_coinsImageTransform": "Coin"},
        "children": [{"name": "Button", "Image": {}}, {"name": "Price", "Text": {}}, {"name": "Coin"}]})");
    view.Get<UI::BuyButtonView>().SetItem("rung");
    EXPECT_EQ(TextOf(view, "Price"), "1,5K");
    EXPECT_TRUE(IsOn(view, "Button") && !IsOn(view, "Coin"));
    // An item priced in tickets gets neither a button nor a price.
    view.Get<UI::BuyButtonView>().SetItem("hat_crown");
    EXPECT_FALSE(IsOn(view, "Button") || IsOn(view, "Price"));
}

/// Holds plenty and pays nothing.
class StuckWallet final : public IWallet {
public:
    PlayerCurrency& Currency() override { return _currency; }
    bool TryChangeCurrencyInt(CurrencyType, int) override { return false; }
    bool TryChangeCurrencyLong(CurrencyType, int64_t) override { return false; }

private:
    // Covers both prices used below, so the shop's own look at the balance passes and the refusal
    // can come only from the wallet.
    PlayerCurrency _currency{.GemsCurrency = 500, .CoinsCurrency = 500, .TicketsCurrency = 5};
};

TEST_F(ShopTest, APaymentRefusedDespiteTheMoneyWarnsInsteadOfSendingThePlayerToEarn) {
    Boot();
    StuckWallet wallet;
    Shop::InGameShop shop;
    shop.Construct(wallet, Store(), Resolve<IWindowRequest>());
    std::vector<Shop::ReasonFailed> reasons;
    const Lifetime listening;
    for (const char* id : {"hat_beanie", "hat_crown"})
        Item(id).OnBuyFailed.Subscribe(listening, [&](Shop::ReasonFailed reason) { reasons.push_back(reason); });

    shop.Buy("hat_beanie");
    Step(3);
    EXPECT_THAT(OpenWindows(), ElementsAre("Main", "Warning"));
    // With the tickets gone, the same shop now sees a real lack of money and reports the other
    // reason. The earlier Warning stays open beneath the new window.
    wallet.Currency().TicketsCurrency = 0;
    shop.Buy("hat_crown");
    Step(3);
    EXPECT_THAT(OpenWindows(), ElementsAre("Main", "Warning", "NoMoney"));
    EXPECT_THAT(reasons, ElementsAre(Shop::ReasonFailed::Error, Shop::ReasonFailed::NoMoney));
    EXPECT_FALSE(Item("hat_beanie").IsBought());
}

// Both bundles contain an item that is owned from the start, so neither is being bought here. Init
// alone has to hand out the frog, and must leave the chef alone.
TEST_F(ShopTest, AnOwnedBundleGrantsAgainAtTheStartOnlyIfItSaysSo) {
    Boot();
    SceneObject& bundles = Make(R"({
        "MultiplyItem#again": {"_item": "items/outfits#hat_none", "_itemsToUnlock": ["items/outfits#hat_frog"], "_needToUnlockOnInit": true},
        "MultiplyItem#once": {"_item": "items/outfits#hat_none", "_itemsToUnlock": ["items/outfits#hat_chef"]}})");
    bundles.ForEach<Items::MultiplyItem>([](Items::MultiplyItem& bundle) { bundle.Init(); });
    EXPECT_TRUE(Item("hat_frog").IsBought());
    EXPECT_FALSE(Item("hat_chef").IsBought());
}

TEST_F(ShopTest, ObjectsFollowWhatIsOwned) {
    struct Case {
        const char* component;
        bool before, after;  ///< Whether "Thing", which starts off, is on around the purchase of the frog.
    };
    // The frog is bought between the two checks, while hat_none is owned throughout. A plain
    // enabler shows its object until the purchase, hence true then false. ShowOnBuy reacts to the
    // purchase itself, so an item owned beforehand never turns it on. With
    // _needToChangeInitialState off, the object keeps the state it was made with until the item
    // changes.
    const Case cases[] = {
        {R"("ShopItemEnabler": {"_shopItemId": "hat_frog", "_objectsToEnable": ["Thing"]})", true, false},
        {R"("ShopItemEnabler": {"_shopItemId": "hat_frog", "_ignoreBuyState": true, "_objectsToEnable": ["Thing"]})",
         true, true},
        {R"("ShopItemEnabler": {"_shopItemId": "hat_frog", "_needToChangeInitialState": false, "_objectsToEnable": ["Thing"]})",
         false, false},
        {R"("ShopItemEnabler": {"_shopItemId": "hat_none", "_enableOnBought": true, "_objectsToEnable": ["Thing"]})",
         true, true},
        {R"("ShopItemEnabler": {"_shopItemId": "hat_none", "_needToChangeStateWithItemState": false, "_objectsToEnable": ["Thing"]})",
         true, true},
        {R"("ShowOnBuy": {"_shopItemId": "hat_frog", "_transformsToEnable": ["Thing"]})", false, true},
        {R"("ShowOnBuy": {"_shopItemId": "hat_none", "_transformsToEnable": ["Thing"]})", false, false},
        {R"("MultiShopItemEnabler": {"_boughtItemsIds": ["hat_frog", "hat_none"], "_notBoughtItemsIds": ["hat_chef"], "_enableOnBought": true, "_objectsToEnable": ["Thing"]})",
         false, true},
        {R"("MultiShopItemEnabler": {"_boughtItemsIds": ["hat_frog"], "_notBoughtItemsIds": ["hat_none"], "_useOnEnable": true, "_objectsToEnable": ["Thing"]})",
         true, true},
        {R"("TryShopItemEnabler": {"_shopItem": "items/outfits#hat_frog", "_testKey": "Done", "_enableOnBought": true, "_objectsToEnable": ["Thing"]})",
         false, true},
        {R"("TryShopItemEnabler": {"_shopItem": "items/outfits#hat_frog", "_testKey": "Active", "_enableOnBought": true, "_objectsToEnable": ["Thing"]})",
         false, false},
    };
    Boot();
    // TryShopItemEnabler reads the state saved under the item's id followed by _testKey, here
    // hat_frog plus Done. Only a finished trial lets the purchase turn the object on.
    Store().Save("hat_frogDone", Bonus::BonusState::Done);
    Store().Save("hat_frogActive", Bonus::BonusState::Active);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.component);
        // Takes back the purchase of the case before. This has to happen before the object is
        // made, because enablers read the ownership as they start.
        Item("hat_frog").DropItem();
        // Doubled braces are literal ones to fmt, so the component's text lands inside the braces
        // of the object.
        SceneObject& object =
            Make(fmt::format(R"({{{}, "children": [{{"name": "Thing", "active": false}}]}})", each.component));
        EXPECT_EQ(IsOn(object, "Thing"), each.before);
        Item("hat_frog").Buy();
        EXPECT_EQ(IsOn(object, "Thing"), each.after);
    }
}

TEST_F(ShopTest, AnEnablerThatIsGivenAnotherItemForgetsTheFirst) {
    // Derives from the base to reach its item id and Init, and runs Init a second time on the same
    // component.
    struct Refilled : Services::ShopItemEnablerBase {
        void Follow(std::string id) {
            _shopItemId = std::move(id);
            Init();
        }
    };
    Boot();
    auto& enabler = GetWorld().CreateObject("Panel").Add<Refilled>();
    enabler.Follow("hat_frog");
    enabler.Follow("hat_chef");
    // HasSubscribers covers the whole event, so this also relies on nothing else in the booted
    // scene listening to the frog.
    EXPECT_FALSE(Item("hat_frog").OnBuy.HasSubscribers());
    EXPECT_TRUE(Item("hat_chef").OnBuy.HasSubscribers());
}

TEST_F(ShopTest, TheRewardWindowStaysHiddenForAnItemWithoutAnIcon) {
    Boot();
    SceneObject& window = *GetWorld().FindObject("Windows/Reward");
    Resolve<IRewardRequest>().Show("hat_frog");
    EXPECT_FALSE(window.IsActiveSelf());
    Resolve<IRewardRequest>().Show("gem_pouch");
    EXPECT_TRUE(window.IsActiveSelf());
    EXPECT_EQ(TextOf(window, "Frame/Content/Count"), "25");
}

TEST_F(ShopTest, ATriggerSellsOnceAndOnlyToThePlayer) {
    Boot();
    Balance().CoinsCurrency = 500;
    // Stands 500 m up, away from the rest of the scene, so that nothing but the spheres made below
    // can touch it.
    SceneObject& stall = Make(
        R"({"position": [0, 500, 0], "BoxCollider": {}, "ShopTag": {"_shopTag": "items/outfits#hat_frog"}, "ShopTagHolder": {"_shopTags": ["."]},
        "BuyOnTriggerEnter": {"_itemToBuy": "items/outfits#hat_frog", "_itemToBuyId": "hat_frog", "_collider": "."}})");
    EXPECT_EQ(stall.Get<ShopTagHolder>().GetShop("hat_frog"), &stall);
    EXPECT_EQ(stall.Get<ShopTagHolder>().GetShop("hat_chef"), nullptr);

    // The frog costs 220, so the first player leaves 500 - 220 = 280. The second finds it owned
    // and pays nothing. The spheres are kinematic and stay in place instead of falling out of the
    // stall.
    for (const auto& [layer, coinsAfter] : {std::pair("Bot", 500), {"Player", 280}, {"Player", 280}}) {
        Make(fmt::format(
            R"({{"position": [0, 500, 0], "layer": "{}", "SphereCollider": {{}}, "Rigidbody": {{"isKinematic": true}}}})",
            layer));
        Step(4);
        EXPECT_EQ(Balance().CoinsCurrency, coinsAfter) << layer;
    }
}

}  // namespace
}  // namespace Cragspire
