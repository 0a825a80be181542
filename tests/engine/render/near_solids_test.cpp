#include "engine/render/cameras/near_solids.h"
#include "engine/render/shapes/shape_index.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using NearSolidsTest = WorldTest;

// A part that moved a moment ago, as a press does between strokes, may move again: it counts as moving for half a
// second of the camera's clock after its last move, whatever the frame rate.
TEST_F(NearSolidsTest, APartCountsAsMovingForHalfASecondAfterItsLastMoveAtAnyFrameRate) {
    // Scenery far off, so that a gathering takes many frames, as in a level.
    std::string scenery;
    for (int i = 0; i < 100; ++i) scenery += fmt::format(R"(, {{"position": [{}, 0, 100], "Shape": {{}}}})", i);
    PlayScene(R"([{"name": "Part", "Shape": {"size": [2, 2, 2]}})" + scenery + "]");
    SceneObject& part = *world.FindObject("Part");
    NearSolids near;
    const auto isMoving = [&](float step) {
        world.Step(step);
        near.Gather(Shared<ShapeIndex>(), Vec3(0), 5);
        near.Place(Shared<ShapeIndex>(), Bounds{Vec3(0), Vec3(0)}.Grown(5), step);
        return near.Placed().size() == 1 && near.Placed()[0]->isMoving;
    };
    for (const float rate : {30.0F, 60.0F, 144.0F}) {
        SCOPED_TRACE(fmt::format("{} frames a second", rate));
        const float step = 1 / rate;
        const auto framesIn = [rate](float seconds) { return static_cast<int>(std::lround(seconds * rate)); };
        for (int frame = 0; frame < framesIn(1); ++frame) isMoving(step);
        ASSERT_FALSE(isMoving(step)) << "it has stood still for a second";
        for (int frame = 0; frame < framesIn(0.2F); ++frame) {
            part.SetPosition(part.Position() + Vec3(0.01F, 0, 0));
            ASSERT_TRUE(isMoving(step));
        }
        int stillMoving = 0;
        for (int frame = 0; frame < framesIn(1); ++frame) stillMoving += isMoving(step) ? 1 : 0;
        EXPECT_NEAR(static_cast<float>(stillMoving) * step, 0.5F, 1.5F * step) << "seconds after its last move";
    }
}

}  // namespace
}  // namespace Engine
