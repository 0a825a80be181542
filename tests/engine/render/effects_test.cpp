/*
 * Counts the quads that particle systems and trails paint after a known time, and compares them
 * with what rate, life and pauses should leave alive.
 */
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class Effects : public WorldTest {
protected:
    static size_t QuadsOf(Effect& effect) {
        SpriteBatch batch;
        // Painting gives six vertices to a quad.
        effect.Paint(batch, View({0, 0, -20}, {}, {}, {160, 90}));
        return batch.Vertices().size() / 6;
    }
};

TEST_F(Effects, ALoopFlowsUntilStoppedHoweverOftenItIsPlayedOrDrawn) {
    auto& spray = Make(R"({"ParticleSystem": {"rate": 20, "life": 1}})").Get<ParticleSystem>();
    // A copy of the shared generator. If both give the same next number at the end, the effect
    // drew none from it.
    Random untouched = Rng();
    for (int frame = 0; frame < 150; ++frame) {
        spray.Play();
        Step();
    }
    EXPECT_NEAR(QuadsOf(spray), 20, 1);

    spray.Stop();
    Run(0.5F);
    EXPECT_FALSE(spray.IsPlaying());
    // At 20 a second, those born in the last half of their 1 second life remain.
    EXPECT_NEAR(QuadsOf(spray), 10, 1);
    spray.Clear();
    EXPECT_EQ(QuadsOf(spray), 0);
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

TEST_F(Effects, ABurstPlaysItsChildrenEndsByItselfAndCanBeRepeated) {
    const std::string burst =
        R"("ParticleSystem": {"burst": 7, "life": 1, "duration": 0.2, "loop": false, "playOnEnable": false})";
    SceneObject& object = Make("{" + burst + R"(, "children": [{)" + burst + "}]}");
    auto& parent = object.Get<ParticleSystem>();
    auto& child = object.Child(0).Get<ParticleSystem>();
    EXPECT_FALSE(parent.IsPlaying());

    parent.Play();
    Run(0.5F);
    EXPECT_EQ(QuadsOf(parent), 7);
    parent.Play(ParticleSystem::Reach::Alone);
    Step();
    // The first seven are half a second old and still live, so the parent's second burst adds to
    // them.
    EXPECT_EQ(QuadsOf(parent), 14);
    EXPECT_EQ(QuadsOf(child), 7);

    Run(0.8F);
    // The first bursts are now 1.3 s old and gone; the parent's second is 0.8 s old.
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(QuadsOf(child), 0);
}

TEST_F(Effects, ATrailFadesAwayAndDoesNotBridgeAPause) {
    SceneObject& object = Make(R"({"Trail": {"time": 0.5}})");
    auto& trail = object.Get<Trail>();
    const auto fly = [&](bool emitting, int frames) {
        trail.SetEmitting(emitting);
        for (int i = 0; i < frames; ++i) {
            object.Translate(Axis::Right);
            Step();
        }
    };
    fly(true, 5);
    fly(false, 3);
    fly(true, 5);
    // Two runs of five points make four quads each; a bridge over the pause would add a ninth.
    EXPECT_EQ(QuadsOf(trail), 8);
    fly(false, 35);
    EXPECT_EQ(QuadsOf(trail), 0);
}

}  // namespace
}  // namespace Engine
