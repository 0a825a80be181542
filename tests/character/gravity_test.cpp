/*
 * Checks the direction in which gravity fields pull and how bodies take up, swap and leave them.
 * The shapes are asked directly for a direction at a point, while the other tests let a player or
 * a loose rigid body move through trigger volumes and judge the field by the path that results.
 */
#include "character/cameras/camera_3d.h"
#include "character/gravity/gravity_handler.h"
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

using GravityTest = CharacterTest;

TEST_F(GravityTest, EachShapePullsItsOwnWay) {
    // Pulls are given as plain differences and normalized in the check. A capsule pulls towards
    // its inner segment: height 6 and radius 1 end it at y = 2, so (3, 6) is pulled by (-3, -4). A
    // disc does so towards a ring of radius 5 - 2/2 = 4, so (7, 4) gives (-3, -4) too. Inside a
    // box there is no pull.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {R"("shape": "Parallel", "inverted": true)", {5, 5, 5}, {0, 1, 0}},
        {R"("shape": "Sphere")", {3, 4, 0}, {-3, -4, 0}},
        {R"("shape": "Box", "m_size": 4)", {5, 1, 1}, {-1, 0, 0}},
        {R"("shape": "Box", "m_size": 4)", {1, 1, 1}, {0, 0, 0}},
        {R"("shape": "Capsule", "m_height": 6, "m_radius": 1)", {3, 6, 0}, {-3, -4, 0}},
        {R"("shape": "Capsule", "m_height": 2, "m_radius": 1)", {3, 4, 0}, {-3, -4, 0}},
        {R"("shape": "Cylinder", "m_height": 6, "m_radius": 2)", {3, 2, 0}, {-1, 0, 0}},
        {R"("shape": "Cylinder", "m_height": 6, "m_radius": 2)", {1, -5, 0}, {0, 1, 0}},
        {R"("shape": "Disc", "m_height": 2, "m_radius": 5)", {7, 4, 0}, {-3, -4, 0}},
        {R"("shape": "HalfPipe", "m_radius": 4)", {0, 1, 1}, {0, -1, -1}},
        {R"("shape": "HalfPipe", "m_radius": 4, "inverted": true)", {0, 1, -1}, {0, -1, 0}},
    };
    for (const auto& [fields, point, pull] : cases) {
        const auto& field = Make(fmt::format(R"({{"GravityField": {{{}}}}})", fields)).Get<GravityField>();
        EXPECT_THAT(field.GetGravityDirectionFrom(point), IsNear(Normalized(pull), 1e-4F)) << fields;
    }
}

TEST_F(GravityTest, ThePlayerWalksRoundAPlanet) {
    Play(R"({"position": [0, -5, 0], "SphereCollider": {"radius": 5},
             "children": [{"SphereCollider": {"radius": 9, "isTrigger": true}, "GravityField": {"shape": "Sphere"}}]},
            {"template": "characters/player_camera"}, {"Camera": {}})");
    Camera3D::SetCameraEnabled(true);
    input->stick = Axis::Forward;
    float lowest = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        // The body's middle rides 1 m above a surface of radius 5. The far side is therefore at y
        // = -11, and a lap is about 38 m, a little over six seconds at 6 m/s.
        ASSERT_NEAR(Distance(player->position(), {0, -5, 0}), 6, 0.05);
        lowest = std::min(lowest, player->position().y);
    }
    EXPECT_LT(lowest, -10.9F);
    EXPECT_GT(player->position().y, -2) << "it has come round again";
    EXPECT_NEAR(Length(player->lateralVelocity()), 6, 0.3);
}

TEST_F(GravityTest, AnEqualFieldTakesOverOnlyFromAJumpTowardsIt) {
    PlayOnFloor(R"({"name": "Low", "BoxCollider": {"size": 30, "isTrigger": true}, "GravityField": {}},
                   {"name": "High", "position": [0, 6, 0], "BoxCollider": {"size": [30, 10, 30], "isTrigger": true}, "GravityField": {"inverted": true}},
                   {"position": [0, 8.5, 0], "BoxCollider": {"size": [30, 1, 30]}})");
    Run(0.3F);
    EXPECT_EQ(player->gravityField.Get(), Named("Low").Find<GravityField>());
    input->BufferJump();
    Run(1.5F);
    EXPECT_TRUE(player->isGrounded());
    // The slab's underside is at 8, so a body standing on it head down has its middle at 7.
    EXPECT_NEAR(player->position().y, 7, 0.02);
}

TEST_F(GravityTest, ALooseBodyTakesUpAFieldAgainAfterLeavingIt) {
    PlayScene(
        R"([{"rotation": [0, 0, 90], "BoxCollider": {"size": 4, "isTrigger": true}, "GravityField": {"detachOnExit": true}},
                  {"name": "Ball", "SphereCollider": {}, "Rigidbody": {}, "GravityHandler": {}}])");
    auto& ball = Named("Ball").Get<Rigidbody>();
    for (const auto [x, acceleration] : {std::pair(0.0F, 19.62F), std::pair(20.0F, 9.81F), std::pair(0.0F, 19.62F)}) {
        ball.MovePosition({x, 0, 0});
        ball.SetVelocity(Vec3(0));
        // These steps let the move in or out of the trigger be noticed. The velocity they add is
        // then cleared, so that exactly 0.2 s of one acceleration is measured. Outside, the last
        // direction stays and the strength halves.
        Step(4);
        ball.SetVelocity(Vec3(0));
        Run(0.2F);
        EXPECT_THAT(ball.Velocity(), IsNear(Vec3(acceleration * 0.2F, 0, 0), 0.4F));
    }
}

}  // namespace
}  // namespace Cragspire
