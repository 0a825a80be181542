/*
 * Plays small scenes in which virtual cameras steer the main one, and reads off where it stands
 * after a number of steps. Changing a priority moves the lead, and a collider in the way shortens
 * a follower's distance. The last test needs no scene and checks View's two conversions against
 * each other.
 */
#include "engine/render/cameras/camera.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using Cameras = WorldTest;

TEST_F(Cameras, TheMainCameraCutsToTheFirstBlendsToAHigherPriorityAndCutsWhenTold) {
    PlayScene(R"([{"Camera": {}}, {"name": "Game", "position": [10, 0, 0], "VirtualCamera": {}},
                  {"name": "Shop", "position": [20, 0, 0], "VirtualCamera": {"priority": 0, "blendTime": 1, "fieldOfView": 30}}])");
    const SceneObject& main = Camera::Main()->Object();
    Step();
    EXPECT_EQ(main.Position().x, 10);

    world.FindObject("Shop")->Get<VirtualCamera>().priority = 20;
    Run(0.5F);
    // Half of the 1 second blend from 10 to 20; the next 0.6 s take it past its end.
    EXPECT_NEAR(main.Position().x, 15, 0.4F);
    Run(0.6F);
    EXPECT_EQ(main.Position().x, 20);
    EXPECT_EQ(Camera::Main()->lens.fieldOfView, 30);

    world.FindObject("Shop")->Get<VirtualCamera>().priority = 0;
    Camera::Main()->CutToLive();
    Step();
    EXPECT_EQ(main.Position().x, 10);
    EXPECT_EQ(Camera::Main()->lens.fieldOfView, 60);

    world.FindObject("Shop")->Get<VirtualCamera>().priority = 20;
    Step();
    // The leading camera goes in mid-blend, and the main one must find its way back to "Game".
    world.FindObject("Shop")->Destroy();
    Run(1);
    EXPECT_EQ(main.Position().x, 10);
}

TEST_F(Cameras, AFollowerDodgesAWallAtOnceAndEasesBack) {
    PlayScene(R"([{"Camera": {}}, {"name": "Hero"}, {"name": "Wall", "position": [0, 0, -4.5], "BoxCollider": {}},
                  {"VirtualCamera": {"follow": "/Hero", "distance": 10, "radius": 0.5}}])");
    const SceneObject& main = Camera::Main()->Object();
    Step();
    // The wall's middle at -4.5, plus half a unit of wall and the radius of 0.5.
    EXPECT_NEAR(main.Position().z, -3.5F, 0.05F);
    world.FindObject("Wall")->SetActive(false);
    Step();
    EXPECT_GT(main.Position().z, -4.5F);
    Run(2);
    EXPECT_NEAR(main.Position().z, -10, 0.05F);
}

TEST(Views, ARayThroughAPixelMeetsThePointsShownThere) {
    const View view({1, 2, 3}, Euler(20, 130, 0), {}, {1280, 720});
    const Vec3 point = view.position + view.rotation * Vec3(2, 1, 10);
    const Vec3 pixel = view.ToScreen(point);
    EXPECT_GT(pixel.x, 640);
    // The point lies up and to the right, and y on the screen grows downwards.
    EXPECT_LT(pixel.y, 360);
    EXPECT_LT(Distance(view.RayThrough(pixel).PointAt(Distance(point, view.position)), point), 1e-3F);
}

}  // namespace
}  // namespace Engine
