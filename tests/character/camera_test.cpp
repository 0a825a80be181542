/*
 * Checks where the orbit camera and the follower camera put the eye: how it turns, follows
 * teleports and platforms, and stays clear of scenery. Most tests go through `PlayWithCamera`,
 * which lets the camera settle behind the player, and then change one thing and compare the eye
 * with the soles or with a wall's face. The last suite steers at random through the practice yard
 * and checks body and camera after every frame.
 */
#include "character/cameras/camera_3d.h"
#include "character/cameras/player_camera.h"
#include "engine/input/input_state.h"
#include "engine/render/shapes/shape.h"
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

class CameraTest : public CharacterTest {
protected:
    void PlayWithCamera(const std::string& objects) {
        Play(objects + R"(, {"template": "characters/player_camera"}, {"name": "Eye", "Camera": {}})");
        // These two settings are static and outlive a scene, and one test switches the camera off,
        // so each play sets them again.
        Camera3D::SetCameraEnabled(true);
        Camera3D::SetCameraSpeed(0.65F);
        // Gives the camera time to reach its resting place, which the tests use as their starting
        // point.
        Run(1);
    }
    Camera3D& Orbit() { return Named("CameraPC").Get<Camera3D>(); }
    Vec3 Eye() { return Named("Eye").Position(); }
    // In degrees, wrapped round 0, so that left and right turns have opposite signs.
    float Yaw() { return DeltaAngle(0, EulerAngles(Named("Eye").Rotation()).y); }
};

TEST_F(CameraTest, TurnsAsFarAtAnyFrameRateUnlessItIsHeld) {
    PlayWithCamera(Floor);
    const auto sweep = [&](int frames) {
        const float before = Yaw();
        // The same 20 units of look are shared out over the frames, and the frames always fill
        // half a second: 15 frames get 1.33 each, 72 get 0.28. The turn must depend on the sum
        // alone.
        input->look = Axis::Right * (20.0F / static_cast<float>(frames));
        for (int frame = 0; frame < frames; ++frame) world.Step(0.5F / static_cast<float>(frames));
        return DeltaAngle(before, Yaw());
    };
    EXPECT_NEAR(sweep(15), 30.3, 0.1);
    EXPECT_NEAR(sweep(72), 30.3, 0.1);
    Orbit().DisableInput = true;
    EXPECT_NEAR(sweep(30), 0, 1e-3);
    // Undone first, so that the static switch is tested by itself.
    Orbit().DisableInput = false;
    Camera3D::SetCameraEnabled(false);
    EXPECT_NEAR(sweep(30), 0, 1e-3);
}

TEST_F(CameraTest, SnapsBehindATeleportEvenOneThatItMissed) {
    PlayWithCamera(Floor);
    // The resting offset in the world's axes. After a turn by 90 degrees the camera should hold
    // the same offset, turned likewise.
    const Vec3 offset = Eye() - Soles();
    player->Respawn({30, 1.005F, 0}, Euler(0, 90, 0));
    Step();
    EXPECT_THAT(Eye() - Soles(), IsNear(Euler(0, 90, 0) * offset, 0.01F));
    EXPECT_NEAR(EulerAngles(Named("Eye").Rotation()).x, 20, 0.01F);

    // Inactive, the camera can't follow this respawn. It has to catch up as it is enabled, so
    // there is no step before the check, which looks at the camera's own object and not at the
    // Eye.
    Named("CameraPC").SetActive(false);
    player->Respawn({0, 1.005F, 0}, {});
    Named("CameraPC").SetActive(true);
    EXPECT_THAT(Named("CameraPC").Position() - Soles(), IsNear(offset, 0.01F));

    Orbit().cameraMode = Camera3D::CameraMode::FirstPerson;
    Run(1);
    // Taking 0.6 m of the view direction off the eye leads back to the head, 1.7 m above the
    // soles.
    EXPECT_THAT(Eye() - Soles() - Named("Eye").Forward() * 0.6F, IsNear(Vec3(0, 1.7F, 0), 0.01F))
        << "from the middle of the head, it looks out from in front of the face";
}

TEST_F(CameraTest, BehindAHiddenBodyThatIsCarriedItKeepsOutOfDrawnScenery) {
    PlayWithCamera(std::string(Floor) +
                   R"(, {"name": "Screen", "position": [0, 3, -4], "Shape": {"size": [12, 8, 1]}})");
    // The body is carried by hand from here on, 0.02 m a frame, with none of its own components
    // running.
    player->Object().SetActive(false);
    for (int frame = 0; frame < 30; ++frame) {
        player->Object().SetPosition(player->Object().Position() + Vec3(0, 0, 0.02F));
        Step();
    }
    // The screen's front face is at -4 + 0.5 = -3.5, so the eye has to be in front of -3.2.
    EXPECT_GT(Eye().z, Named("Screen").Position().z + 0.5F + 0.3F) << "its near plane would cut the screen";
    EXPECT_LT(Eye().z, Soles().z - 1) << "it stays behind";
}

// Scenery with no collider, shown in turn: a rail through the eye, a tree between the eye and the player, a wall round
// the eye.
TEST_F(CameraTest, InPlayItKeepsOutOfDrawnSceneryAndKeepsThePlayerInSight) {
    PlayWithCamera(std::string(Floor) + R"(,
        {"name": "Rail", "active": false, "position": [0, 4.7, -7], "Shape": {"size": [12, 0.5, 0.5]}},
        {"name": "Crown", "active": false, "position": [0, 3.4, -3.5], "Shape": {"mesh": "Sphere", "size": 3}},
        {"name": "Wall", "active": false, "position": [0, 4, -7.5], "Shape": {"size": [12, 8, 2]}})");
    const Vec3 free = Eye();
    // The three things are placed around this spot. If the camera rested elsewhere they would miss
    // it, and the checks below would prove nothing.
    ASSERT_NEAR(free.z, -7, 0.2F);

    Named("Rail").SetActive(true);
    Run(1.5F);
    EXPECT_LT(Distance(Eye(), free), 1) << "a thin thing does not make it jump, but it comes out in front of it";
    Named("Rail").SetActive(false);

    Named("Crown").SetActive(true);
    Run(1.5F);
    const Vec3 middle = Soles() + Axis::Up;
    const Vec3 sight = middle - Eye();
    // How far along the line from the eye to the player's middle the tree comes nearest, kept
    // within 0 to 1 so that it lies between the two. From an eye at (0, 4.7, -7) it is 0.47, and
    // the line passes about 0.5 m from the tree's centre, well inside its radius of 1.5: the
    // resting place won't do.
    const float nearest = std::clamp(Dot(Named("Crown").Position() - Eye(), sight) / Dot(sight, sight), 0.0F, 1.0F);
    EXPECT_GT(Distance(Eye() + sight * nearest, Named("Crown").Position()), 1.5F) << "the tree hides the player";
    // Moving right up to the player would also clear the view, so that way out is ruled out here.
    EXPECT_GT(Distance(Eye(), middle), 3) << "it keeps its distance";
    Named("Crown").SetActive(false);

    Named("Wall").SetActive(true);
    Run(1.5F);
    // The wall fills z -8.5 to -6.5, round the resting place, so the eye must come forward beyond
    // -6.2.
    EXPECT_GT(Eye().z, Named("Wall").Position().z + 1 + 0.3F) << "its near plane would cut the wall";
    EXPECT_LT(Eye().z, Soles().z - 1) << "it stays behind";
}

// The camera keeps where each solid is in the index of shapes, which a solid leaves while it is disabled. One that is
// enabled again, in the same slot or another, is still kept out of.
TEST_F(CameraTest, KeepsOutOfAWallThatWasDisabledAndEnabledAgain) {
    PlayWithCamera(std::string(Floor) +
                   R"(, {"name": "Wall", "position": [0, 4, -7.5], "Shape": {"size": [12, 8, 2]}})");
    const auto isOut = [&] { return Eye().z > Named("Wall").Position().z + 1 + 0.3F; };
    Run(1.5F);
    ASSERT_TRUE(isOut());
    // Off and on with no step between, so the camera gets no frame in which the wall is gone and
    // can't rely on having seen it leave.
    Named("Wall").SetActive(false);
    Named("Wall").SetActive(true);
    // Looks at every frame, since a lapse of one frame would be mended by the end of the run.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_TRUE(isOut()) << "frame " << frame;
    }
}

// The index of shapes remembers only so many of those that came since a frame: a wall that comes with a crowd of
// others is kept out of as soon as it is there.
TEST_F(CameraTest, KeepsOutOfAWallThatComesWithManyOtherShapes) {
    std::string crowd;
    // The crowd stands in a row at z = 200, far from the camera, so it can affect nothing but the
    // index. The doubled braces are how fmt writes a single one.
    for (int i = 0; i < 300; ++i)
        crowd += fmt::format(R"({}{{"position": [{}, 0, 200], "Shape": {{}}}})", i ? ", " : "", i);
    PlayWithCamera(std::string(Floor) + R"(, {"name": "Crowd", "active": false, "children": [)" + crowd + R"(]},
        {"name": "Wall", "active": false, "position": [0, 4, -7.5], "Shape": {"size": [12, 8, 2]}})");
    // The wall comes first and 300 others after it, all before the next step, so it is the oldest
    // of the newcomers when the camera looks.
    Named("Wall").SetActive(true);
    Named("Crowd").SetActive(true);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_GT(Eye().z, Named("Wall").Position().z + 1 + 0.3F) << "frame " << frame;
    }
}

// The near plane's corners reach farther from the lens on a wider screen, and the wall behind is kept beyond them.
TEST_F(CameraTest, KeepsTheNearPlanesCornersOutOfAWallOnAWideScreen) {
    const struct {
        Screen screen;
        // Half the near plane's height is 0.2 * tan(30°) = 0.115, and half its width is that times
        // the aspect. At 16:9 the width is 0.205, and the corner is sqrt(0.2² + 0.115² + 0.205²) =
        // 0.309 away; at 32:9 the width is 0.411, which gives 0.471.
        float clearance;  // Metres from the lens to the near plane's corners, at 60 degrees and 0.2 m.
    } cases[] = {{{1280, 720}, 0.309F}, {{5120, 1440}, 0.471F}};
    for (const auto& [screen, clearance] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        // Set before the scene plays, so that the camera settles with this aspect from the start.
        Shared<InputState>().SetScreen(screen);
        PlayWithCamera(std::string(Floor) +
                       R"(, {"name": "Wall", "position": [0, 4, -7.5], "Shape": {"size": [12, 8, 2]}})");
        EXPECT_GT(Eye().z, Named("Wall").Position().z + 1 + clearance);
        EXPECT_LT(Eye().z, Soles().z - 1) << "it stays behind";
    }
}

// One of the prison's turning cogs stands beside the place of the camera, and its teeth sweep through it. The camera
// keeps out of them where they are in this frame, and a frame that is drawn, which poses every part for the picture,
// places it just as one that is not.
TEST_F(CameraTest, KeepsOutOfAMovingPartWhereItIsAndAlikeWhetherTheFrameIsDrawnOrNot) {
    GetContent().AddFile("works.json", R"({"palette": "levels/lvl10/palette", "children": [
        {"template": "levels/lvl10/scenery/cog", "position": [4.6, 6.3, -7.3], "with": {"hue": 0}}]})");
    // How far the eye is from the nearest tooth, each a box, as it is drawn.
    const auto clearance = [&] {
        // Stays at Infinity if the scene has no shape named Teeth.
        float nearest = Infinity;
        for (const Shape* tooth : world.FindAll<Shape>()) {
            if (tooth->Object().Name() != "Teeth") continue;
            const ShapeInstance box = tooth->Record().instance;
            const Quat turn(box.rotation.w, box.rotation.x, box.rotation.y, box.rotation.z);
            // Brings the eye into the box's own axes, where the distance is simple to take.
            const Vec3 local = Inverse(turn) * (Eye() - box.position);
            // What sticks out beyond the half size on each axis, with 0 for an axis that doesn't.
            // For a half size of 0.5, an eye at (0.9, 0.2, 0) gives (0.4, 0, 0), so 0.4 m; inside
            // the box it is 0.
            nearest = std::min(nearest, Length(glm::max(glm::abs(local) - box.halfSize, 0.0F)));
        }
        return nearest;
    };
    const auto play = [&](bool isDrawn) {
        PlayWithCamera(std::string(Floor) + R"(, {"template": "works"})");
        std::vector<Vec3> eyes;
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            if (isDrawn) {
                // Poses the parts as for a picture. The teeth are measured just after it, and in
                // this mode alone, because their records are then those of this frame.
                world.Hooks.OnBeforeDraw.Raise();
                EXPECT_GT(clearance(), 0.3F) << "frame " << frame;
            }
            // Read after the hook, so a shift that drawing caused would show up in the comparison
            // of the two runs.
            eyes.push_back(Eye());
        }
        return eyes;
    };
    const std::vector<Vec3> drawn = play(true);
    const std::vector<Vec3> simulated = play(false);
    for (size_t frame = 0; frame < drawn.size(); ++frame)
        ASSERT_THAT(simulated[frame], IsNear(drawn[frame], 1e-4F)) << "frame " << frame;
    // Ordered by z: the eye farthest back comes first and the one closest to the player second.
    // Without a clear gap between them the teeth would not have reached the camera at all.
    const auto [back, in] = std::ranges::minmax(simulated, {}, [](Vec3 eye) { return eye.z; });
    EXPECT_GT(in.z - back.z, 0.5F) << "the teeth bring it in, and it backs out between them";
}

TEST_F(CameraTest, GlidesWithAMovingPlatform) {
    PlayWithCamera(
        R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [4, 1, 4]}, "MovingPlatform": {"speed": 6}, "WaypointManager": {"waypoints": ["../Far"]}},
                      {"name": "Far", "position": [80, 60, 0]})");
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = Eye();
        Step();
        // At 6 m/s the platform goes 0.1 m in a frame, and its way to Far is about 4 across to 3
        // up: 0.08 and 0.06. The eye has to match that in each frame, with no lag and no catching
        // up.
        ASSERT_THAT(Eye() - before, IsNear(Vec3(0.08F, 0.06F, 0), 1e-3F));
    }
}

TEST_F(CameraTest, TheFollowerCameraStaysBehindThePlayerAndResets) {
    PlayScene(std::string("[") + Floor + R"(, {"name": "Eye", "Camera": {}}])");
    // Spawned without `Play`, so `input` stays null in this test.
    player = &Spawn(Vec3(0));
    auto& follower = Make(R"({"VirtualCamera": {}, "PlayerCamera": {"m_virtualCamera": "."}})").Get<PlayerCamera>();
    Step(2);
    const Vec3 offset = Eye() - Soles();
    // The camera sits 15 m away and looks down by 20 degrees, which leaves 15 * cos(20°) = 14.1 m
    // along the ground.
    EXPECT_NEAR(offset.z, -15 * std::cos(Radians(20)), 0.3);
    player->Respawn({9, 1.005F, 0}, Euler(0, 90, 0));
    Step();
    // Unlike the orbit camera, this one keeps its direction through a respawn: the offset isn't
    // turned until `Reset` is called.
    EXPECT_THAT(Eye() - Soles(), IsNear(offset, 0.01F));
    follower.Reset();
    Step();
    EXPECT_THAT(Eye() - Soles(), IsNear(Euler(0, 90, 0) * offset, 0.01F));
}

/// Random controls and frame times all over the practice yard.
class RandomRunTest : public CameraTest, public testing::WithParamInterface<int> {
protected:
    bool IsInsideScenery(Vec3 point, float radius) {
        // Room for one hit is enough, since the question is merely whether there is any.
        std::array<Collider*, 1> buffer{};
        return !Shared<Physics>().OverlapSphere(point, radius, buffer, {.ignored = &player->Object()}).empty();
    }

    void ChangeControls(Random& random) {
        input->stick =
            Euler(0, random.Range(0.0F, 360.0F), 0) * Axis::Forward * std::min(random.Range(0.0F, 3.0F), 1.0F);
        input->look = {random.Range(-2.0F, 2.0F), 0, random.Range(-1.0F, 1.0F)};
        input->run = random.Range(0, 2) == 0;
        input->crouch = random.Range(0, 30) == 0;
        // Writes false as well as true, so a press that nothing has read yet is dropped at the
        // next change.
        for (bool* button : {&input->spin, &input->dash, &input->stomp, &input->airDive, &input->glide, &input->letGo})
            *button = random.Range(0, 30) == 0;
        if (random.Range(0, 2) == 0) input->BufferJump();
    }
};

INSTANTIATE_TEST_SUITE_P(Slow, RandomRunTest, testing::Range(0, 10));

TEST_P(RandomRunTest, NeitherBodyNorCameraGetsIntoASolidOrSticks) {
    PlayWithCamera(R"({"template": "practice/yard"})");
    // The parameter is the seed too, so a run that fails can be repeated by its number.
    Random random(GetParam());
    // Gives each of the ten runs its own strip of the yard, from x = -42 for 0 to 43.5 for 9.
    const float lane = static_cast<float>(GetParam()) * 9.5F - 42;
    for (int round = 0; round < 40; ++round) {
        player->Respawn({lane + random.Range(-3.0F, 3.0F), 18, random.Range(2.0F, 24.0F)}, {});
        Bounds roamed = Bounds::Around(Soles(), Vec3(0));
        int framesInside = 0;
        for (int frame = 0; frame < 900; ++frame) {
            if (frame % 20 == 0) ChangeControls(random);
            // An occasional long frame of 0.1 s among those of 5 to 35 ms, as when a game hitches:
            // a fast body covers far more ground in it.
            world.Step(frame % 97 == 0 ? 0.1F : random.Range(0.005F, 0.035F));
            const std::string where = fmt::format("round {}, frame {}, {} at {}, {}, {}", round, frame, State(),
                                                  Soles().x, Soles().y, Soles().z);
            ASSERT_TRUE(Bounds({-55, -0.3F, -20}, {55, 60, 40}).Contains(player->position())) << where;
            // Counts frames in a row. Two are let pass, as the body may need a moment to be pushed
            // out; a third fails.
            framesInside = IsInsideScenery(player->position(), 0.05F) ? framesInside + 1 : 0;
            ASSERT_LT(framesInside, 3) << where;
            // The eye is judged just while the body is clear.
            if (framesInside == 0) ASSERT_FALSE(IsInsideScenery(Eye(), 0.05F)) << where;
            // Starts the box afresh through the first 300 frames, so the drop from 18 m doesn't
            // count as roaming. What is left covers the last 600 frames.
            if (frame < 300) roamed = Bounds::Around(Soles(), Vec3(0));
            roamed = roamed.Merged(Bounds::Around(Soles(), Vec3(0)));
        }
        EXPECT_GT(Length(roamed.Size()), 2) << "stuck in round " << round << " in " << State();
    }
}

}  // namespace
}  // namespace Cragspire
