/*
 * Checks outfits from the shipped catalogue to the climber on screen. Trying on sets a preview on
 * the slot that the outfit names, changers turn it into models and materials, and ChangeItem
 * brings the worn outfit back. Worn outfits are saved under their slot's key and previews are not,
 * which the tests show by quitting and booting again. Others sweep the whole catalogue for gaps or
 * build small objects from JSON to drive one component.
 */
#include <set>

#include "economy/outfit_shop/paged_shop.h"
#include "economy/outfits/outfit_changers.h"
#include "engine/content/fields.h"
#include "engine/content/object_builder.h"
#include "engine/render/effects/trail.h"
#include "engine/render/shapes/shape.h"
#include "engine/ui/inspection.h"
#include "engine/ui/localization.h"
#include "tests/economy/economy_test.h"

namespace Cragspire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OutfitsTest : public EconomyTest {
protected:
    Items::OutfitInfo& Outfit(std::string_view id) { return *Wardrobe().GetOutfitById(id); }
    // Sets the preview alone; the slot is found through the outfit's own key, so a test needs just
    // the outfit's id.
    void TryOn(std::string_view id) { Wardrobe().FindSlot(Outfit(id).AssociatedKey())->SetPreviewInfo(&Outfit(id)); }
    std::string Worn(std::string_view slot) { return Wardrobe().FindSlot(slot)->OutfitInfo().OutfitId(); }
    // Reads the material in the game's content, which the changers recolour in place, and not a
    // copy on the model.
    static const Look& LookOf(const std::string& material) {
        return GetContent().Load<Material>("characters/materials#" + material).GetLook();
    }

    /// What the menu's climber has at an anchor of its head.
    std::vector<std::string> OnHead(const std::string& anchor) {
        // One frame runs first, so that models swapped by a change are settled before their names
        // are read.
        Step();
        std::vector<std::string> names;
        for (const auto& child : Hero().FindChild("Rig/Hips/Torso/Head/" + anchor)->Children())
            names.push_back(child->Name());
        return names;
    }
    SceneObject& Hero() { return *GetWorld().FindObject("Diorama/Meadow/Hero"); }
};

TEST_F(OutfitsTest, EveryOutfitHasItsSlotItemIconAndModelAndNoSaveKeyIsUsedTwice) {
    Boot();
    // Keys saved outside the shop and wardrobe. The test cannot discover them, so a new one has to
    // be added here by hand to be guarded against a clash.
    std::set<std::string> keys{"WalletSaveKey",       "TicketsTimer", "DailyRewardsDay", "DailyRewardsTime",
                               "FirstGameStart",      "camera_speed", "music_volume",    "sound_volume",
                               "captain_offer_timer", "LevelBonus",   "IsSpeedrun",      "INVENTORY_SAVE_KEY",
                               "AdSessionCount"};
    for (const std::string& scene : GetContent().List("scenes"))
        keys.insert(scene.substr(scene.find('/') + 1) + "Progress");
    // Items and slots share one table with the keys above, and insert reports false for a key
    // already taken.
    for (const Items::ShopItem* item : Resolve<Items::ShopItemsContainer>().Items())
        EXPECT_TRUE(keys.insert(item->LocalId()).second) << item->LocalId();
    for (const auto& slot : Wardrobe().KeyOutfit()) {
        EXPECT_TRUE(keys.insert(slot.Key).second) << slot.Key;
        EXPECT_EQ(slot.OutfitInfo().AssociatedKey(), slot.Key);
        EXPECT_TRUE(Item(slot.OutfitInfo().AssociatedItemId()).IsBought()) << slot.Key;
    }

    const std::string body = GetContent().ReadFile("characters/body.json");
    for (Items::OutfitInfo* outfit : Wardrobe().Outfits()) {
        SCOPED_TRACE(outfit->AssetId());
        EXPECT_EQ(Wardrobe().GetOutfitById(outfit->OutfitId()), outfit);
        EXPECT_TRUE(Wardrobe().FindSlot(outfit->AssociatedKey()));
        EXPECT_TRUE(Items::ShopItemsContainer::GetShopItem(outfit->AssociatedItemId()));
        EXPECT_TRUE(GetContent().Has(outfit->IconSprite()));
        // These stand for an empty slot, so they have nothing to show. Any other outfit needs a
        // model, a texture or a colour other than white.
        if (outfit->OutfitId().ends_with("_none")) continue;
        EXPECT_TRUE(outfit->Asset() || outfit->Texture() || outfit->OutfitColor() != Colors::White);
        if (outfit->Asset()) EXPECT_NO_THROW(ObjectBuilder::BuildTemplate(GetContent(), outfit->Asset()));
        // Trails are matched by name in the body file. The quotes keep an id from matching as part
        // of a longer one.
        if (outfit->AssociatedKey() == "Trail") EXPECT_THAT(body, testing::HasSubstr('"' + outfit->OutfitId() + '"'));
    }
}

TEST_F(OutfitsTest, TheWornLookIsKeptAndAnUnknownOneGivesWayToTheDefault) {
    UseDataFolder();
    Prepare().Shared<Preferences>().Set("SaveKey", R"({"Hat": "\"hat_frog\"", "Face": "\"face_of_a_later_version\""})");
    Boot();
    EXPECT_THAT(OnHead("HatAnchor"), ElementsAre("frog"));
    // The unknown id has been replaced in the store itself, not just on the climber.
    EXPECT_EQ(Stored("Face"), R"("face_none")");
    // Buying also puts the item on, as the second boot shows, whereas the hat tried on next is a
    // mere preview and is gone after Quit.
    Item("extra_treasure").Buy();
    TryOn("hat_chef");
    Quit();

    Boot();
    EXPECT_EQ(Worn("Hat"), "hat_frog");
    EXPECT_EQ(Worn("Extra"), "extra_treasure");
}

TEST_F(OutfitsTest, ChangersShowThePreviewAndThenTheWornOutfitAgain) {
    Boot();
    // As after a respawn, which binds them again.
    Hero().SetActive(false);
    Hero().SetActive(true);

    for (const char* id : {"hat_frog", "hat_chef", "hair_none", "dye_mint", "hair_bob", "shirt_bee", "scarf_dots"})
        TryOn(id);
    // Exactly one model: the frog must have been removed, and binding twice must not have added a
    // second chef.
    EXPECT_THAT(OnHead("HatAnchor"), ElementsAre("chef"));
    EXPECT_THAT(OnHead("HairAnchor"), ElementsAre("bob"));
    EXPECT_EQ(LookOf("hair").color, Outfit("dye_mint").OutfitColor())
        << "a dye chosen while bald colours the next hair";
    EXPECT_EQ(LookOf("shirt").texture, Outfit("shirt_bee").Texture());
    // White leaves the bee texture untinted. The scarf, by contrast, combines its texture with a
    // colour.
    EXPECT_EQ(LookOf("shirt").color, Colors::White);
    EXPECT_EQ(LookOf("scarf").texture, Outfit("scarf_dots").Texture());
    EXPECT_NE(LookOf("scarf").color, Colors::White);

    // Nothing was bought, so every slot falls back to what it wore: no hat, and a plain red shirt.
    Wardrobe().ChangeItem();
    EXPECT_THAT(OnHead("HatAnchor"), IsEmpty());
    EXPECT_FALSE(LookOf("shirt").texture);
    EXPECT_EQ(LookOf("shirt").color, Outfit("shirt_red").OutfitColor());
}

TEST_F(OutfitsTest, APackIsAnnouncedOnceUnlessItStopsAtAnUnknownSlot) {
    Boot();
    // The middle outfit names a slot that does not exist. The pack is applied in order, so the hat
    // before it is put on, the beard after it is not, and no change is announced.
    GetContent().AddFile("made/odd.json", R"({"assets": {"tail": {"type": "OutfitInfo", "_associatedKey": "Tail"},
        "pack": {"type": "OutfitPack", "_outfits": ["outfits/catalogue/hats#hat_frog", "made/odd#tail", "outfits/catalogue/faces#face_beard"]}}})");
    int announced = 0;
    // Declared after the counter and so destroyed first, which ends the subscription before the
    // counter it refers to is gone.
    const Lifetime listening;
    Wardrobe().OnItemChanged.Subscribe(listening, [&] { ++announced; });

    Wardrobe().SetOutfitPack(GetContent().Load<OutfitPack>("made/odd#pack"));
    EXPECT_EQ(Worn("Hat") + Worn("Face"), "hat_frogface_none");
    EXPECT_EQ(announced, 0);
    Make(R"({"Button": {}, "ApplyOutfitPackButton": {"_button": ".", "_outfitPack": "outfits/packs#space"}})")
        .Get<Button>()
        .Click();
    EXPECT_EQ(Worn("Boots"), "boots_silver");
    EXPECT_EQ(announced, 1);
}

TEST_F(OutfitsTest, EyesGlanceBothWaysAndAModelsTrailWaitsForRunning) {
    Boot();
    SceneObject& eye =
        Make(R"({"EyeAnimation": {"_positionRange": [-1, 2], "_moveDuration": 0.1, "_idleDuration": 0.4}})");
    // A glance takes 0.1 seconds and a rest 0.4, so at 0.3 the eye is in the middle of its first
    // rest. Each further 0.5 lands in the middle of the next one, well away from the movement.
    Run(0.3F);
    for (const float x : {-1.0F, 0.0F, 2.0F, 0.0F, -1.0F}) {
        EXPECT_FLOAT_EQ(eye.LocalPosition().x, x);
        Run(0.5F);
    }

    SceneObject& runner = Make(
        R"({"PlayerInputManager": {"enabled": false}, "Trail": {}, "Hurdleland.TrailEffect": {"_input": ".", "_trailRenderer": "."}})");
    EXPECT_FALSE(runner.Get<Trail>().IsEmitting());
    Shared<InputState>().Push(KeyEvent{"Left Shift", true});
    Step(2);
    EXPECT_TRUE(runner.Get<Trail>().IsEmitting());
}

TEST_F(OutfitsTest, ThePagedShopWrapsEachCategorysOwnPage) {
    Boot();
    std::string fields;
    std::string children;
    for (const char* name :
         {"Hat", "HairColor", "Face", "Back", "SkinColor", "ShirtColor", "PantsColor", "ShoesColor"}) {
        fields += fmt::format(
            R"("{0}": {{"panel": "{0}", "border": "{0}", "slot": "{0}", "pageNumber": "{0}", "pages": ["{0}1", "{0}2", "{0}3"]}},)",
            name);
        // After formatting, the second entry repeats three times with i from 0, giving for example
        // Hat1, Hat2 and Hat3. Both strings end in a comma, so another entry has to follow them in
        // the JSON below.
        children += fmt::format(R"({{"name": "{0}", "Text": {{}}}}, {{"name": "{0}${{i + 1}}", "repeat": 3}},)", name);
    }
    SceneObject& shop =
        Make(R"({"Text": {}, "Shop": {)" + fields + R"("BackgroundPlace": "Away", "txtPageName": "."}, "children": [)" +
             children + R"({"name": "Away"}]})");
    // Hat goes left from page 1 and wraps to 3. Face is then opened and turned to page 2, which
    // sends Face1 to the background place while Hat stays on 3/3.
    for (const char* button : {"_btnPageHatLeft", "_btnShop_Face", "_btnPageFaceRight"})
        Fields::FindOperation(shop.Get<Shop::Shop>(), button)->call(nullptr);
    Step();
    EXPECT_EQ(TextOf(shop), "Faces");
    EXPECT_EQ(TextOf(shop, "Hat"), "3/3");
    EXPECT_TRUE(shop.FindChild("Face/Face2") && shop.FindChild("Away/Face1"));
    EXPECT_TRUE(IsOn(shop, "Face") && !IsOn(shop, "Hat"));
}

TEST_F(OutfitsTest, EveryPageAndWindowFitsInEveryLanguage) {
    Boot();
    const auto expectToFit = [this] {
        // Gives a window or tab half a second to appear and lay out its text before it is
        // measured.
        Run(0.5F);
        for (const UiItem& item : InspectUi()) EXPECT_FALSE(item.overflows) << item.path << ": " << item.text;
    };
    for (const std::string_view language : Localization::Languages) {
        SCOPED_TRACE(language);
        Shared<Localization>().SetLanguage(language);
        // Shop comes last because the tabs below are looked up inside its window, which must still
        // be open.
        for (const char* id : {"NoMoney", "Warning", "Daily", "Offer", "Shop"}) {
            Resolve<IWindowRequest>().OpenWindow(id, WindowType::Single);
            expectToFit();
        }
        for (Button* tab : GetWorld().FindObject("Windows/Canvas/Shop/Counter/Tabs")->FindAllInChildren<Button>()) {
            tab->Click();
            expectToFit();
        }
    }
}

}  // namespace
}  // namespace Cragspire
