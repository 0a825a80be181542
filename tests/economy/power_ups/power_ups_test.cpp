/*
 * Runs the bonuses inside a booted game: a small scene is added as content, loaded, and then
 * driven by key presses, direct calls and simulated time. The fixture leaves a player standing in
 * that scene with its bonuses ready, and the tests reach them through the player's view and its
 * bonus holder. Several checks compare the player or the camera before and after a bonus, so a
 * value that is not put back shows up as a failure. The last test boots for itself, because it
 * needs a player without one of the bonuses.
 */
#include "character/cameras/camera_3d.h"
#include "core/contracts/window_request.h"
#include "economy/items/shop_items_container.h"
#include "economy/power_ups/bonus_holder.h"
#include "economy/power_ups/movement_bonuses.h"
#include "economy/power_ups/player_power_button_view.h"
#include "economy/power_ups/rocket_launcher_bonus.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/player/player_view.h"
#include "levels/power_ups/bonus_window.h"
#include "tests/support/boot_test.h"

namespace Cragspire::Bonus {
namespace {

/// The player on a bare floor, owning every power-up.
class PowerUps : public BootTest {
protected:
    // The boot comes first, since the content and the game used below belong to it. Speed and the
    // launcher are written into the scene, while the super jump and the carpet are bought, and
    // that before the load, so the scene comes up with them already owned.
    PowerUps() {
        BootBare();
        // Without gravity the missile keeps its launch velocity, which the launcher test reads
        // some frames after the shot.
        GetContent().AddFile("missile.json",
                             R"({"SphereCollider": {"isTrigger": true}, "Rigidbody": {"useGravity": false}})");
        GetContent().AddFile("scenes/Range.json", R"({
            "template": "levels/common/checkpoint_level", "with": {"level": "lvl1", "start": "/Floor"},
            "set": {"Player/PowerUps": {"children": [
                {"template": "power_ups/speed"},
                {"template": "power_ups/rocket_launcher", "with": {"camera": "/CameraPC", "missile": "missile"}}]}},
            "children": [{"name": "Floor", "BoxCollider": {"size": [99, 1, 99], "center": [0, -0.5, 0]}},
                         {"template": "levels/common/save_point", "position": [40, 0, 40]}]})");
        for (const char* id : {"super_jump", "carpet_for_good"}) Items::ShopItemsContainer::RequireShopItem(id).Buy();
        game->LoadScene("Range");
        Run(2);
    }

    Levels::PlayerView& View() { return Resolve<Levels::PlayerView>(); }
    BonusHolder& Holder() { return View().Bonuses(); }
    Player& Climber() { return View().GetPlayer(); }
};

// Goes through all nine ordered pairs of the three bonuses, each paired with itself too, and
// compares everything in the tuple with its value before the first one.
TEST_F(PowerUps, NoOrderOfSwitchingLeavesABoostBehind) {
    const auto traits = [&] {
        return std::tuple(Climber().JumpHeight, Climber().UpGravity, Climber().stats->CurrentIndex(),
                          Climber().IsNoclip, Climber().controller->radius);
    };
    const auto plain = traits();
    const std::vector<Bonus*> kinds{Holder().Find<SuperJumpBonus>(), Holder().Find<SpeedBonus>(),
                                    Holder().Find<CarpetBonus>()};
    for (Bonus* first : kinds) {
        for (Bonus* second : kinds) {
            first->Activate();
            EXPECT_NE(traits(), plain);
            second->Activate();
            // Activating the same bonus again can end it, as the super jump does below, so a pair
            // of equals has no active bonus to check here. The holder is then still asked to
            // deactivate, which must be harmless.
            if (first != second) EXPECT_TRUE(second->IsActive() && !first->IsActive());
            Holder().DeactivateCurrentBonus();
            EXPECT_EQ(traits(), plain) << first->Key() << " then " << second->Key();
        }
    }
}

TEST_F(PowerUps, TheSuperJumpRecordsItsTimesAndADisableLeavesNoBoostBehind) {
    auto& jump = *Holder().Find<SuperJumpBonus>();
    const float plainHeight = Climber().JumpHeight;
    jump.Activate();
    EXPECT_EQ(std::pair(jump.ActiveTime(), jump.CooldownTime()), std::pair(30.0F, 0.0F));
    // A second Activate ends the jump early and starts the rest of 120 s.
    jump.Activate();
    EXPECT_EQ(jump.CooldownTime(), 120.0F);

    jump.Activate();
    // Unlike that second Activate, Disable leaves no rest behind: the cooldown reads 0, not 120.
    jump.Disable();
    EXPECT_FALSE(jump.IsActive());
    EXPECT_EQ(jump.CooldownTime(), 0.0F);
    EXPECT_EQ(Climber().JumpHeight, plainHeight);
    jump.Activate();
    jump.Deactivate();
    EXPECT_EQ(Climber().JumpHeight, plainHeight);
}

TEST_F(PowerUps, AButtonShowsTheTimeLeftOfAnActiveSpellAndOfARest) {
    auto& view = *GetWorld().FindAll<UI::PlayerPowerButtonView>(Include::Inactive).at(0);
    SceneObject& button = view.Object();
    using Update = void (UI::PlayerPowerButtonView::*)(int, float);
    // Both timers write to the same label and shade. The closing call with 0 and 1 comes between
    // the rounds, so the second method is not checked straight after the first one's 7 and 0.25.
    for (const Update update :
         {&UI::PlayerPowerButtonView::UpdateActiveTimer, &UI::PlayerPowerButtonView::UpdateCooldownTimer}) {
        (view.*update)(7, 0.25F);
        EXPECT_EQ(button.FindChild("Time")->FindInChildren<Text>(Include::Inactive)->GetText(), "7");
        EXPECT_EQ(button.FindChild("Shade")->Get<Image>().Fill(), 0.25F);
        (view.*update)(0, 1);
    }
}

TEST_F(PowerUps, ThePickupGivesSpeedUntilADeathAndTakesTheSuperJump) {
    const Ref<SceneObject> pickup = Instantiate(Template("power_ups/speed_pickup"));
    Run(0.1F);
    Press("1");
    // The reference turns false once its object is destroyed, so this shows that the pickup was
    // used up.
    EXPECT_FALSE(pickup);
    EXPECT_TRUE(Holder().IsCurrent<SpeedBonus>());
    Climber().Die();
    EXPECT_TRUE(Holder().CanActivate());
}

TEST_F(PowerUps, TheLauncherFiresWhereTheCameraLooksOnceForEachReload) {
    const auto& camera = *GetWorld().Find<Camera3D>();
    Holder().ActivateBonus<RocketLauncherBonus>();
    EXPECT_EQ(camera.cameraMode, Camera3D::CameraMode::FirstPerson);
    const size_t bodies = GetWorld().FindAll<Rigidbody>().size();
    // The trigger is pressed at about 0, 0.5 and 1.5 s. The second press falls within the reload
    // and fires nothing, hence two new bodies from three presses.
    for (const float pause : {0.5F, 1.0F, 0.1F}) {
        Press("Pad Right Trigger");
        Run(pause);
    }
    EXPECT_EQ(GetWorld().FindAll<Rigidbody>().size(), bodies + 2);
    const Vec3 velocity = GetWorld().FindObject("missile")->Get<Rigidbody>().Velocity();
    EXPECT_LT(Distance(velocity, camera.Object().Forward() * 5.0F), 0.01F);

    Climber().Die();
    EXPECT_EQ(camera.cameraMode, Camera3D::CameraMode::ThirdPerson);
}

TEST_F(BootTest, AnOfferOfAPowerUpThatThePlayerLacksStillSellsItAndClosesWithoutOne) {
    BootBare();
    // Setting the carpet to null takes it out of the player's template, so the offer opens with no
    // bonus behind it to try out.
    GetContent().AddFile("scenes/Bare.json", R"({
        "template": "levels/common/checkpoint_level", "with": {"level": "lvl1", "start": "/Floor"},
        "set": {"Player/PowerUps/Carpet": null},
        "children": [{"name": "Floor", "BoxCollider": {"size": [99, 1, 99], "center": [0, -0.5, 0]}},
                     {"template": "levels/common/save_point", "position": [40, 0, 40]}]})");
    game->LoadScene("Bare");
    Run(2);
    Resolve<IWindowRequest>().OpenWindow("CarpetOffer", WindowType::Single);
    Run(0.6F);
    auto* window = GetWorld().Find<BonusWindow>();
    ASSERT_TRUE(window && window->IsActiveAndEnabled());
    EXPECT_TRUE(GetWorld().Find<BonusShopView>()->IsActiveAndEnabled());
    EXPECT_FALSE(GetWorld().Find<BonusTrialShopView>(Include::Inactive)->IsActiveAndEnabled());
    window->BonusAccept();
    EXPECT_FALSE(window->IsActiveAndEnabled());
}

}  // namespace
}  // namespace Cragspire::Bonus
