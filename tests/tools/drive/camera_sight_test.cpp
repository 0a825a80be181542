#include "tools/drive/sight/camera_sight.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/shapes/shape.h"
#include "tests/levels/level_test.h"
#include "tests/support/world_test.h"

namespace Drive {
namespace {

class CameraSightTest : public Engine::WorldTest {
protected:
    CameraSightTest() {
        world.GetContent().AddFile("raise.json", R"({
            "type": "AnimatorController",
            "states": [{"name": "Up", "tracks": {"Arm": {"y": 3}}}]})");
    }

    /// What the check finds with the lens at `eye`, looking along +z.
    std::vector<Intrusion> IntrusionsAt(Vec3 eye) {
        Engine::SceneObject& lens = Make(R"({"Camera": {}})", {.position = eye});
        const auto& camera = lens.Get<Engine::Camera>();
        std::vector<Intrusion> found = sight.Intrusions(world, camera.ViewAt({1280, 720}), camera.lens.nearClip);
        lens.Destroy();
        Step();
        return found;
    }

    /// The view of a lens at `eye`, looking along +z.
    Engine::View ViewFrom(Vec3 eye) {
        Engine::SceneObject& lens = Make(R"({"Camera": {}})", {.position = eye});
        const Engine::View view = lens.Get<Engine::Camera>().ViewAt({1280, 720});
        lens.Destroy();
        return view;
    }
    /// Makes the objects of a JSON list, runs a frame and answers them.
    std::vector<Engine::SceneObject*> MakeAll(const std::vector<std::string>& objects) {
        std::vector<Engine::SceneObject*> made;
        for (const std::string& object : objects) made.push_back(&Make(object));
        Step();
        return made;
    }
    void DestroyAll(const std::vector<Engine::SceneObject*>& objects) {
        for (Engine::SceneObject* object : objects) object->Destroy();
        Step();
    }

    CameraSight sight;
};

// Along the line from the eye at the origin to a point 10 m ahead.
TEST_F(CameraSightTest, NamesWhatFirstStandsBetweenTheEyeAndAPoint) {
    struct Case {
        const char* what;
        std::vector<std::string> objects;
        std::optional<std::string> blocker;  ///< A part of its description.
    };
    const std::vector<Case> cases{
        {"an open view", {}, std::nullopt},
        {"a wall",
         {R"({"name": "Wall", "position": [0, 0, 5], "Shape": {"size": [4, 4, 0.5]}})"},
         "scenery shape Wall"},
        {"the nearer of two walls",
         {R"({"name": "Near", "position": [0, 0, 3], "Shape": {"size": [4, 4, 0.5]}})",
          R"({"name": "Far", "position": [0, 0, 7], "Shape": {"size": [4, 4, 0.5]}})"},
         "Near"},
        {"a collider that is not drawn",
         {R"({"name": "Post", "position": [0, 0, 5], "BoxCollider": {"size": 1}})"},
         "scenery collider Post"},
        {"a see-through pane",
         {R"({"position": [0, 0, 5], "Shape": {"size": [4, 4, 0.5], "color": "#ffffff80"}})"},
         std::nullopt},
        {"a log that lies along the line beside it, inside the corners of its box",
         {R"({"position": [0.9, 0.9, 5], "rotation": [90, 0, 0], "Shape": {"mesh": "Cylinder", "size": 2}})"},
         std::nullopt},
        {"a wall behind the point", {R"({"position": [0, 0, 12], "Shape": {"size": [4, 4, 0.5]}})"}, std::nullopt},
        {"the ground that the point stands on, a hand's breadth in front of it",
         {R"({"position": [0, 0, 10.35], "Shape": {"size": [4, 4, 0.9]}})"},
         std::nullopt},
    };
    const Engine::View view = ViewFrom(Vec3(0));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<Engine::SceneObject*> made = MakeAll(test.objects);
        const std::optional<std::string> blocker = sight.Blocker(world, view, {0, 0, 10});
        if (test.blocker) {
            EXPECT_THAT(blocker.value_or("nothing"), testing::HasSubstr(*test.blocker));
        } else {
            EXPECT_EQ(blocker, std::nullopt);
        }
        DestroyAll(made);
    }
}

// A figure whose middle stands 10 m ahead of the eye, unless the case moves the eye. It has no shape: those of the
// player's body are not scenery, and the check looks through them.
TEST_F(CameraSightTest, CountsThePointsOfABodyThatTheScreenShows) {
    struct Case {
        const char* what;
        Vec3 eye;
        std::vector<std::string> objects;
        int seen;
        std::string hiddenBy;  ///< A part of it.
    };
    const std::vector<Case> cases{
        {"an open view", Vec3(0), {}, 3, ""},
        {"a wall in front",
         Vec3(0),
         {R"({"name": "Wall", "position": [0, 0, 5], "Shape": {"size": [6, 6, 0.5]}})"},
         0,
         "Wall"},
        {"a bar in front of the head",
         Vec3(0),
         {R"({"name": "Bar", "position": [0, 0.6, 8], "Shape": {"size": [3, 0.2, 0.2]}})"},
         2,
         "Bar"},
        {"a beam over the feet",
         Vec3(0),
         {R"({"name": "Beam", "position": [0, -0.64, 8], "BoxCollider": {"size": [3, 0.2, 0.2]}})"},
         2,
         "Beam"},
        {"a body behind the eye", {0, 0, 20}, {}, 0, "off screen"},
        {"a body beside the view", {30, 0, 0}, {}, 0, "off screen"},
    };
    Engine::SceneObject& body = Make(R"({"name": "Figure"})", {.position = Vec3(0, 0, 10)});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<Engine::SceneObject*> made = MakeAll(test.objects);
        const Engine::View view = ViewFrom(test.eye);
        const PlayerSight seen = sight.SightOf(world, view, 0.1F, body);
        EXPECT_EQ(seen.points, 3);
        EXPECT_EQ(seen.seen, test.seen);
        if (test.hiddenBy.empty()) {
            EXPECT_EQ(seen.hiddenBy, "");
        } else {
            EXPECT_THAT(seen.hiddenBy, testing::HasSubstr(test.hiddenBy));
        }
        DestroyAll(made);
    }
}

// The body's own triangles are measured, not its middle: a lens half a metre from its side is that near.
TEST_F(CameraSightTest, MeasuresHowFarTheEyeIsFromTheBody) {
    Engine::SceneObject& body =
        Make(R"({"name": "Figure", "children": [{"name": "Torso", "Shape": {"size": [0.6, 1.8, 0.4]}}]})",
             {.position = Vec3(0, 0, 10)});
    Make(R"({"name": "Stone", "position": [0, 0, 9.2], "Shape": {"size": 0.2}})");
    Step();
    EXPECT_NEAR(sight.SightOf(world, ViewFrom({0, 0, 9.3F}), 0.1F, body).bodyDistance, 0.5F, 0.01F)
        << "the stone nearer to the eye is not part of the body";
    EXPECT_EQ(sight.SightOf(world, ViewFrom({0, 0, 0}), 0.1F, body).bodyDistance, Engine::Infinity)
        << "past a few metres it is not measured";
}

// Parts that only the picture needs are posed when a frame is drawn, never in a frame that is not: the check sees
// them where the screen would show them.
TEST_F(CameraSightTest, SeesPartsPosedOnlyForThePictureWhereTheyWouldBeDrawn) {
    Make(R"({"name": "Figure", "Animator": {"controller": "raise", "nearView": false},
             "children": [{"name": "Arm", "Shape": {"size": [2, 2, 2]}}]})");
    Step(3);
    ASSERT_EQ(world.FindObject("Figure/Arm")->LocalPosition(), Vec3(0))
        << "a frame that is not drawn leaves them at rest";

    const std::vector<Intrusion> raised = IntrusionsAt({0, 3, 0});
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_THAT(raised[0].what, testing::HasSubstr("Figure/Arm"));
    EXPECT_GT(raised[0].depth, 0.5F);
    EXPECT_TRUE(IntrusionsAt({0, 0, 0}).empty()) << "nothing is left where the arm rests";
}

/// The shipped first tower, where the player's climber is posed only for the picture.
class CameraSightInPlayTest : public Cragspire::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Enter("lvl1");
    }

    Vec3 HandAt() {
        const Engine::Bounds bounds = At(Hand).Get<Engine::Shape>().WorldBounds();
        return (bounds.min + bounds.max) * 0.5F;
    }
    /// What the check finds with the lens of the main camera moved to `eye`.
    std::vector<Intrusion> IntrusionsAt(Vec3 eye) {
        const Engine::Camera& camera = *Engine::Camera::Main();
        Engine::View view = camera.ViewAt({1280, 720});
        view.position = eye;
        return sight.Intrusions(GetWorld(), view, camera.lens.nearClip);
    }

    static constexpr const char* Arm = "Player/Skin/Climber/Rig/Hips/Torso/ArmR";
    static constexpr const char* Hand = "Player/Skin/Climber/Rig/Hips/Torso/ArmR/ForearmR/HandR";
    CameraSight sight;
};

// A falling climber holds its arms out. Frames that are not drawn leave them as they were, and the check sees the hand
// where the screen would show it.
TEST_F(CameraSightInPlayTest, SeesThePlayersArmsWhereAFallingClimberHoldsThem) {
    const Engine::Quat before = At(Arm).LocalRotation();
    PutPlayer({0, 40, 0});
    Step(20);
    ASSERT_FALSE(The<Cragspire::Levels::PlayerView>().GetPlayer().isGrounded());
    EXPECT_EQ(At(Arm).LocalRotation(), before) << "a frame that is not drawn leaves the limbs as they were";
    const Vec3 undrawn = HandAt();

    IntrusionsAt(At("Player").Position() + Vec3(0, 0, -6));
    const Vec3 drawn = HandAt();
    EXPECT_GT(Engine::Distance(drawn, undrawn), 0.3F) << "the check poses the arm as a drawn frame would";
    const std::vector<Intrusion> inHand = IntrusionsAt(drawn);
    EXPECT_TRUE(std::ranges::any_of(inHand, [](const Intrusion& found) {
        return found.what.find("the player's body shape") != std::string::npos &&
               found.what.find("HandR") != std::string::npos;
    })) << "a lens in the hand is inside the player's body";
}

}  // namespace
}  // namespace Drive
