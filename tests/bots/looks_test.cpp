/*
 * Tests how bots look: their nicknames, outfits and name labels. The first tests use the name and
 * preset sources directly, and the rest put bots in the yard and inspect the scene objects. Looks
 * are compared by material colour, so a test needs only the id of an outfit and not its models.
 * The label tests place the player and bots by hand, as what is shown depends on where they stand.
 */
#include <set>

#include "bots/looks/bot_outfit.h"
#include "bots/looks/bot_view.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/shapes/shape.h"
#include "engine/ui/canvas_group.h"
#include "tests/bots/bot_test.h"

namespace Cragspire::BotSystem {
namespace {

class BotLooks : public BotTest {
protected:
    static Color ColorOf(const std::string& outfitId) {
        return World::Current().Find<Character::CharacterOutfit>()->GetOutfitById(outfitId)->OutfitColor();
    }
    // Shapes without a material are passed over, and one match anywhere below the model is enough.
    static bool Shows(SceneObject& model, Color color) {
        return std::ranges::any_of(model.FindAllInChildren<Shape>(), [&](const Shape* shape) {
            return shape->GetMaterial() && shape->GetMaterial()->GetColor() == color;
        });
    }
};

TEST_F(BotLooks, NicknamesDoNotRepeatUntilAllAreUsed) {
    // The list mixes line endings, repeats A and ends in a blank line, yet it holds just two
    // names: the first two draws must be A and B, in either order.
    GetContent().AddFile("Bot/Nicknames_Mobile.txt", "A\r\nB\rA\n\n");
    NickNameManager names;
    EXPECT_THAT((std::vector{names.GetNickname(), names.GetNickname()}), testing::UnorderedElementsAre("A", "B"));
    // With both names used up, a third draw starts over instead of failing.
    EXPECT_THAT(names.GetNickname(), testing::AnyOf("A", "B"));

    GetContent().AddFile("Bot/Nicknames_Mobile.txt", "");
    // An empty list gives an empty name and an error, not an exception.
    EXPECT_EQ(NickNameManager().GetNickname(), "");
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("nicknames"));
}

TEST_F(BotLooks, ShippedPresetsNameRealOutfitsAndEachDressesOneBot) {
    std::vector<BotPreset> presets;
    ReadField(GetContent().Open("Bot/OutfitPreset.json"), presets);
    for (const BotPreset& preset : presets) {
        for (const std::string& id : preset.OutfitsId)
            EXPECT_NE(The<Character::CharacterOutfit>().GetOutfitById(id), nullptr) << id;
    }
    OutfitPresetHolder pool;
    pool.Reload();
    // The loop ends only when the pool runs dry, so a preset must leave it once drawn. A multiset
    // keeps repeats, which lets the count below tell one draw from two.
    std::multiset<std::string> taken;
    while (const auto preset = pool.TryGetPreset(BotOutfitType::Vip)) taken.insert(preset->Id);
    EXPECT_EQ(taken.count("wizard"), 1);
    // Asking by id still works after the draws above have used the preset up.
    EXPECT_TRUE(pool.TryGetConcretePreset("wizard"));
    EXPECT_FALSE(pool.TryGetPreset(BotOutfitType::None));
    EXPECT_TRUE(pool.GetDefault());
}

TEST_F(BotLooks, EachCharacterWearsItsOwnColoursAndOnlyTheLastHat) {
    Play(Inert,
         R"(, {"template": "bots/dressed_climber", "name": "Cook", "SoloDress": {"_botOutfit": ".", "Preset": "cook"}},
                     {"template": "bots/dressed_climber", "name": "Nobody", "SoloDress": {"_botOutfit": ".", "Preset": "no such"}})");
    auto& outfit = TheBot().Object().GetInChildren<BotOutfit>();
    outfit.Dress("wizard");
    // The second outfit goes on over the first without undressing, and the hat anchor must still
    // end up with a single child.
    outfit.Dress("royal");
    Step(2);
    EXPECT_TRUE(Shows(outfit.Object(), ColorOf("pants_berry")));
    EXPECT_TRUE(Shows(outfit.Object(), ColorOf("dye_honey")));
    EXPECT_EQ(outfit.Object().FindChild("Rig/Hips/Torso/Head/HatAnchor")->ChildCount(), 1);
    EXPECT_TRUE(Shows(Yard("Cook"), ColorOf("dye_chestnut")));
    // If characters shared a material, the colour given to the bot would appear on the cook and
    // the player too.
    EXPECT_FALSE(Shows(Yard("Cook"), ColorOf("pants_berry")));
    EXPECT_FALSE(Shows(At("Player"), ColorOf("pants_berry")));
    // A preset id that does not exist leaves no object behind, rather than an undressed one.
    EXPECT_EQ(GetWorld().FindObject("Bots/Nobody"), nullptr);
}

TEST_F(BotLooks, ABrokenPresetFileLeavesRandomLooks) {
    GetContent().AddFile("Bot/OutfitPreset.json", R"([{"Id": 3}])");
    Play(Inert);
    // The Id is a number where text is expected. The error is reported, and the bot still gets an
    // outfit.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("presets"));
    EXPECT_FALSE(TheBot().Object().GetInChildren<BotOutfit>().Outfits().empty());
}

TEST_F(BotLooks, AFewChangersAreAllThatARandomLookDresses) {
    Play(
        Inert,
        R"(, {"name": "Doll", "BotOutfit": {"_oufitChangers": [".:BotSkinItemSpawner#hat", ".:BotSkinItemSpawner#face"]},
                      "BotSkinItemSpawner#hat": {"_skinKey": "Hat"}, "BotSkinItemSpawner#face": {"_skinKey": "Face"}})");
    auto& doll = Yard("Doll").Get<BotOutfit>();
    // The look is random, so one try proves little. Sixty tries make a look with more parts than
    // the doll's two changers likely to show.
    for (int i = 0; i < 60; ++i) {
        doll.Dress();
        ASSERT_LE(doll.Outfits().size(), 2);
    }
}

TEST_F(BotLooks, FarBotsHideTheirNameAndRestTheirAnimator) {
    Play(Inert);
    const SceneObject& label = *TheBot().Object().FindChild("Label");
    const auto& animator = TheBot().Object().GetInChildren<Animator>();
    // Seen from high above the tower, some 200 m away.
    PutPlayer({0, 200, 0});
    Run(0.5F);
    // Both have to be off: the label hidden and the animator resting. The check after the player
    // comes near needs both on.
    EXPECT_FALSE(label.IsActiveSelf() || animator.IsEnabled());
    PutPlayer({YardX, 1, 5});
    Run(1);
    EXPECT_TRUE(label.IsActiveSelf() && animator.IsEnabled());
    EXPECT_NE(label.Get<Text>().GetText(), "");
}

TEST_F(BotLooks, TheNamesOfACrowdStackAndTheOneWithNoRoomFades) {
    Play(Inert + std::string(R"(, "_botCount": 3)"));
    ASSERT_TRUE(RunUntil([&] { return Spawner().BotCount() == 3; }));
    // The bots stand at z = 14, 14.2 and 14.4 with the player at z = 5, so index order is also
    // order of distance.
    for (size_t i = 0; i < 3; ++i) Put({0, 0, 14 + 0.2F * static_cast<float>(i)}, i);
    PutPlayer({YardX, 1, 5});
    Run(1);
    // Raised by hand so that its listeners have worked on the final places before the labels are
    // measured.
    World::Current().Hooks.OnBeforeDraw.Raise();

    const Camera& camera = *Camera::Main();
    std::vector<Vec3> shown;  // Nearest first.
    std::vector<float> alphas;
    for (size_t i = 0; i < 3; ++i) {
        const SceneObject& label = *TheBot(i).Object().FindChild("Label");
        ASSERT_TRUE(label.IsActiveSelf());
        shown.push_back(camera.WorldToScreenPoint(label.Position()));
        alphas.push_back(label.Get<CanvasGroup>().Alpha());
        ASSERT_GT(shown.back().z, 5.5F) << "the camera must see them all";
    }
    const SceneObject& nearest = *TheBot(0).Object().FindChild("Label");
    EXPECT_NEAR(Distance(nearest.Position(), TheBot(0).Object().Position() + Vec3(0, 2, 0)), 0, 0.01F)
        << "it stays home";
    // Screen y grows downwards, so a positive difference means that the second label is higher up.
    EXPECT_GT(shown[0].y - shown[1].y, 10) << "the second climbs over the first";
    EXPECT_GT(alphas[1], 0.9F);
    EXPECT_EQ(alphas[2], 0) << "above two names there is no room for a third";

    // A step nearer is not enough to take the place of the name below.
    Put({0, 0, 13.8F}, 1);
    // Bot 1 came from 14.2 to 13.8 and is now 0.2 nearer than bot 0, yet its label must remain the
    // upper one.
    Run(0.5F);
    World::Current().Hooks.OnBeforeDraw.Raise();
    EXPECT_GT(camera.WorldToScreenPoint(nearest.Position()).y -
                  camera.WorldToScreenPoint(TheBot(1).Object().FindChild("Label")->Position()).y,
              10);
}

}  // namespace
}  // namespace Cragspire::BotSystem
