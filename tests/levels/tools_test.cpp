/*
 * Tests the helpers around a tower level: hiding the interface, the stored camera speed, skipping
 * and teleporting, the sparkles of save points, things that fall off, and operations that relabel
 * or clear content. EnterWith loads a variant of the tower with extra objects given as JSON, and
 * the tests then act on them by path.
 */
#include "character/cameras/camera_3d.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/cameras/camera.h"
#include "levels/player/dead_zone.h"
#include "levels/tools/level_tools.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

class LevelTools : public LevelTest {
protected:
    // `objects` is a list of JSON objects parted by commas, without the brackets.
    void EnterWith(const std::string& objects) {
        AddTower("Tools", R"("children": [)" + objects + "]");
        Enter("Tools");
    }
};

TEST_F(LevelTools, TheHideKeyKeepsTheInterfaceAwayUntilItIsPressedAgain) {
    Enter();
    Press("F1");
    // Resuming from a pause must not bring back an interface that the key has hidden.
    Level().Pause(true);
    Level().Pause(false);
    EXPECT_FALSE(At("Hud").IsActiveSelf());
    EXPECT_FALSE(Camera::Main()->cullingMask.Contains(LayerNamed("UI")));
    Press("F1");
    EXPECT_TRUE(At("Hud").IsActiveSelf());
    EXPECT_TRUE(Camera::Main()->cullingMask.Contains(LayerNamed("UI")));
}

TEST_F(LevelTools, AStoredCameraSpeedIsReadWithinTheSettingsSlider) {
    // The range is 0.1 to 1.5: values beyond it are moved to the nearer end, and 0.8 is used as it
    // is.
    const std::vector<std::pair<float, float>> cases = {{1e30F, 1.5F}, {-3, 0.1F}, {0.8F, 0.8F}};
    for (const auto& [stored, used] : cases) {
        Store().Save("camera_speed", stored);
        // The level is entered again for each case, so that the newly stored speed is picked up.
        Enter();
        EXPECT_FLOAT_EQ(Camera3D::CameraSpeed(), used) << stored;
    }
}

TEST_F(LevelTools, TheSkipButtonStoresAndMovesOnePointAndTeleportIgnoresUnknownOnes) {
    Enter();
    Level()._btnSkipStage();
    // The progress is stored before the player is moved, so it cannot tell that the move is over.
    ASSERT_TRUE(RunUntil([&] { return Progress() > 0; }));
    Run(8);  // The ad ends, then the move.
    EXPECT_EQ(Progress(), 1);
    // One skip leads to the first point, at z = 10.
    EXPECT_NEAR(PlayerZ(), 10, 0.1);

    // 3 leads to z = 20; 0 and 5 name no point and must leave the player there.
    for (const int position : {3, 0, 5}) Level().Teleport(position);
    EXPECT_NEAR(PlayerZ(), 20, 0.1);
}

TEST_F(LevelTools, OnlySavePointsNearTheDetectorSparkle) {
    // Being kinematic, the detector stays where the test puts it instead of falling.
    EnterWith(
        R"({"name": "Detector", "CoinParticleDetector": {}, "SphereCollider": {"isTrigger": true}, "Rigidbody": {"isKinematic": true}})");
    for (const float z : {10.0F, 20.0F}) {
        At("Detector").SetPosition({0, 1, z});
        Step(4);
        // The sparkles must also go out again when the detector moves on to the other point.
        EXPECT_EQ(At("SavePoint1/Sparkles").IsActiveSelf(), z == 10);
        EXPECT_EQ(At("SavePoint2/Sparkles").IsActiveSelf(), z == 20);
    }
}

TEST_F(LevelTools, LooseThingsThatFallAreResetOrDestroyed) {
    // Crate and ball start beside the floor and fall at once. The crate is destroyed, while the
    // ball drops into the trigger box at y = -5 and is put back at the spot. Falling 5 units takes
    // about 1 s, so 2 s are enough.
    EnterWith(R"({"name": "Crate", "position": [30, 0, 0], "BoxCollider": {}, "Rigidbody": {}, "DestroyOnDeadZone": {}},
        {"name": "Ball", "position": [-30, 0, 0], "SphereCollider": {}, "Rigidbody": {}}, {"name": "Spot", "position": [2, 0.5, 7]},
        {"position": [-30, -5, 0], "BoxCollider": {"size": 3, "isTrigger": true}, "BallReset": {"_ball": "/Ball", "_ballStartPoint": "/Spot"}})");
    Run(2);
    EXPECT_FALSE(GetWorld().FindObject("Crate"));
    EXPECT_LT(glm::distance(At("Ball").Position(), At("Spot").Position()), 0.1);
}

TEST_F(LevelTools, ContentOperationsTouchOnlyWhatTheyName) {
    EnterWith(
        R"({"name": "Zones", "DeadZoneToLayer": {}, "children": [{"name": "A", "children": [{"name": "B", "tag": "KillZoneVisible"}]}]},
        {"name": "Old ClimbUp", "BoxCollider": {"isTrigger": true}}, {"name": "Solid climbup", "position": [9, 0, 0], "BoxCollider": {}})");
    The<DeadZoneToLayer>().SetTags();
    The<DeadZoneToLayer>().SetLayers();
    // Only B carries the tag, so the layer must reach it at its depth without touching its parent
    // A.
    EXPECT_TRUE(At("Zones/A/B").IsOnLayer("DeadZone"));
    EXPECT_FALSE(At("Zones/A").IsOnLayer("DeadZone"));

    // Both names contain the word, in differing case; only the object whose collider is a trigger
    // is removed.
    CleanupClimbup::Clear();
    // The removal takes effect with the next frame.
    Step();
    EXPECT_FALSE(GetWorld().FindObject("Old ClimbUp"));
    EXPECT_TRUE(GetWorld().FindObject("Solid climbup"));
}

}  // namespace
}  // namespace Cragspire
