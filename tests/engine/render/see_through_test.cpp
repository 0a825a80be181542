#include "engine/render/shapes/see_through.h"

#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_index.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class SeeThroughTest : public WorldTest {
protected:
    /// A model of two parts, one of them a child, 0.15 s to fade to 0.3 and lingering 0.25 s.
    SeeThroughTest()
        : model(Make(R"({"SeeThrough": {"faintest": 0.3, "fadeTime": 0.15, "linger": 0.25, "reach": 2},
                         "Shape": {"size": [1, 2, 1]},
                         "children": [{"name": "Hat", "position": [0, 1.2, 0], "Shape": {"size": 0.4}}]})")),
          fade(model.Get<SeeThrough>()) {}

    /// The opacity that the record of each part is drawn with.
    std::vector<float> DrawnOpacities() {
        ShapeIndex& index = world.Shared<ShapeIndex>();
        index.Refresh();
        std::vector<float> found;
        for (const Shape* shape : {&model.Get<Shape>(), &model.FindChild("Hat")->Get<Shape>()}) {
            const ShapeRecord& record = index.Records()[index.TenancyOf(*shape).slot];
            found.push_back(record.seeThrough ? record.instance.color.a / 255.0F : 1);
        }
        return found;
    }
    void StepAsked(int frames) {
        for (int i = 0; i < frames; ++i) {
            fade.Fade();
            Step();
        }
    }

    SceneObject& model;
    SeeThrough& fade;
};

// It fades while it is asked to, and comes back once it is not, gradually both ways, so that one who crosses a line
// of sight does not blink. All the while it stays solid to everything but the picture.
TEST_F(SeeThroughTest, FadesEveryPartGraduallyWhileAskedAndComesBackWholeAfterALinger) {
    EXPECT_THAT(DrawnOpacities(), testing::Each(1.0F));
    StepAsked(3);
    EXPECT_GT(fade.Opacity(), 0.5F) << "not at once";
    EXPECT_LT(fade.Opacity(), 0.9F);
    StepAsked(8);
    EXPECT_THAT(DrawnOpacities(), testing::Each(testing::FloatNear(0.3F, 0.01F)));
    EXPECT_EQ(model.Get<Shape>().GetColor().a, 1) << "its colour, which the camera reads as solid, is its own";

    Run(0.2F);
    EXPECT_FLOAT_EQ(fade.Opacity(), 0.3F) << "it lingers";
    Step(8);
    EXPECT_GT(fade.Opacity(), 0.3F);
    EXPECT_LT(fade.Opacity(), 1);
    Run(0.2F);
    EXPECT_THAT(DrawnOpacities(), testing::Each(1.0F));
}

TEST_F(SeeThroughTest, AModelThatGoesAwayFadedComesBackWholeAndAPartThatAppearsFadesWithIt) {
    StepAsked(12);
    model.SetActive(false);
    model.SetActive(true);
    EXPECT_THAT(DrawnOpacities(), testing::Each(1.0F));

    StepAsked(12);
    Make(R"({"name": "Scarf", "Shape": {}})", {.parent = &model});
    StepAsked(1);
    EXPECT_FLOAT_EQ(model.FindChild("Scarf")->Get<Shape>().Opacity(), 0.3F);
}

TEST_F(SeeThroughTest, StandsAcrossTheLinesThatMeetAPartGrownByTheMargin) {
    const struct {
        const char* what;
        Vec3 from, to;
        float margin;
        bool across;
    } cases[] = {
        {"through the body", {0, 0, -5}, {0, 0, 5}, 0, true},
        {"through the hat alone", {0, 1.3F, -5}, {0, 1.3F, 5}, 0, true},
        {"beside it", {0.7F, 0, -5}, {0.7F, 0, 5}, 0, false},
        {"beside it, within the margin", {0.7F, 0, -5}, {0.7F, 0, 5}, 0.3F, true},
        {"beside the hat, within the margin", {0.35F, 1.3F, -5}, {0.35F, 1.3F, 5}, 0.2F, true},
        {"beside the hat", {0.35F, 1.3F, -5}, {0.35F, 1.3F, 5}, 0.1F, false},
        {"ending short of it", {0, 0, -5}, {0, 0, -1}, 0, false},
        {"far off", {50, 0, -5}, {50, 0, 5}, 0.3F, false},
    };
    for (const auto& [what, from, to, margin, across] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(fade.StandsAcross(from, to, margin), across);
    }
}

// It knows its parts from one look to the next without walking the model each time, so each way that the parts change
// must be seen: one that goes, one that is carried off and one that is taken in.
TEST_F(SeeThroughTest, StandsAcrossWithThePartsThatItHasAtTheTime) {
    const auto throughHat = [&] { return fade.StandsAcross({0, 1.3F, -5}, {0, 1.3F, 5}, 0); };
    const auto throughBag = [&] { return fade.StandsAcross({0, -1.5F, -5}, {0, -1.5F, 5}, 0); };
    SceneObject& bag = Make(R"({"name": "Bag", "position": [0, -1.5, 0], "Shape": {"size": 0.4}})");
    ASSERT_TRUE(throughHat());
    ASSERT_FALSE(throughBag());

    bag.SetParent(&model);
    EXPECT_TRUE(throughBag()) << "taken in";
    model.FindChild("Hat")->SetParent(nullptr);
    EXPECT_FALSE(throughHat()) << "carried off";
    bag.Get<Shape>().SetEnabled(false);
    EXPECT_FALSE(throughBag()) << "put away";
    bag.Destroy();
    Step();
    EXPECT_FALSE(throughBag()) << "gone";
    EXPECT_TRUE(fade.StandsAcross({0, 0, -5}, {0, 0, 5}, 0));
}

}  // namespace
}  // namespace Engine
