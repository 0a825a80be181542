#include "character/presentation/level_pause_events.h"
#include "character/presentation/player_animator.h"
#include "character/presentation/player_particles.h"
#include "character/presentation/player_stable_position.h"
#include "character/presentation/trails.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/path_follower.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/trail.h"
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

// Gives a test direct hold of the pause events, which it raises itself, so no real pause menu or
// stopped clock is involved.
class TestPauser : public Component, public ILevelPauseEvents {
public:
    void OnCreate() override { MakeKnown(); }
};

// Hands out whatever a test has put into slots. Changing them tells nobody, so the test must raise
// changed afterwards.
class TestWardrobe : public Component, public IWornOutfits {
public:
    std::vector<WornOutfit> slots;
    Event<> changed;

    std::vector<WornOutfit> WornOutfits() const override { return slots; }
    Event<>& OnWornOutfitsChanged() override { return changed; }
};

class PresentationTest : public CharacterTest {
protected:
    PresentationTest() {
        // The names must be registered before a scene that uses them is read.
        registry.AddAll<TestPauser, TestWardrobe>();
        // The handler writes to sounds through this, and _listening holds the subscription. That
        // member is declared after sounds and is therefore destroyed before it, while the world,
        // which belongs to a base class, outlives both.
        world.Shared<AudioSystem>().OnPlayed.Subscribe(_listening,
                                                       [this](const std::string& clip) { sounds.push_back(clip); });
    }

    template <class T>
    T& Part(std::string_view path) {
        // The path starts at the player, and "." is the player itself. The result of the search is
        // used unchecked, so the path has to exist.
        return player->Object().FindChild(path)->Get<T>();
    }
    Animator& Figure() { return Part<Animator>("Skin/Climber"); }

    void JumpAndWait(float seconds) {
        input->BufferJump();
        Run(seconds);
    }

    std::vector<std::string> sounds;

private:
    Lifetime _listening;
};

TEST_F(PresentationTest, TheFigureFollowsARunADoubleJumpAndALanding) {
    Play();
    std::vector<std::string> clips;
    const auto watch = [&](int frames) {
        for (; frames > 0; --frames) {
            Step();
            // Notes a clip only when it differs from the last one, so the list holds the order of
            // changes and not the number of frames.
            if (clips.empty() || clips.back() != Figure().StateName()) clips.emplace_back(Figure().StateName());
        }
    };
    watch(5);
    input->stick = Axis::Forward;
    watch(40);
    input->stick = Vec3(0);
    watch(30);
    // The second press comes while the first jump is still rising, which is why Flip follows Jump
    // with no Fall between.
    input->BufferJump();
    watch(15);
    input->BufferJump();
    watch(120);
    EXPECT_THAT(clips,
                testing::ElementsAre("Idle", "Walk", "Run", "Walk", "Idle", "Jump", "Flip", "Fall", "Land", "Idle"));
}

TEST_F(PresentationTest, AForcedPoseHoldsUntilReleased) {
    Play();
    auto& driver = Part<PlayerAnimator>(".");
    driver.ForceStableState(true);
    JumpAndWait(0.2F);
    JumpAndWait(0.1F);
    // Two jumps have gone by, and neither shows in the figure. After the release, one step is
    // enough for the driver to choose by state again.
    EXPECT_EQ(Figure().StateName(), "Surf");
    driver.ForceStableState(false);
    Step();
    EXPECT_EQ(Figure().StateName(), "Jump");
}

TEST_F(PresentationTest, StepsKeepTimeWithTheFeetAndSoundLikeTheGroundAndRunningRaisesDust) {
    Play(R"({"tag": "Surface/Wood", "position": [0, -0.5, 0], "BoxCollider": {"size": [200, 1, 200]}})");
    input->stick = Axis::Forward;
    RunUntil([&] { return Figure().StateName() == "Run"; });
    sounds.clear();
    // The phase runs from 0 to 1 over a cycle, so this is 0 in the first half and 1 in the second,
    // and a change between frames counts as one footfall.
    const auto half = [&] { return static_cast<int>(Figure().Phase() * 2); };  // A foot lands in each.
    int footfalls = 0;
    for (int frame = 0, last = half(); frame < 240; ++frame) {
        Step();
        footfalls += half() != last;
        last = half();
    }
    // This would also hold for an empty list, so the count below is needed to show that steps were
    // heard. It may differ by one, because the window can open or close between a footfall and its
    // sound.
    EXPECT_THAT(sounds, testing::Each("sounds/step_wood"));
    EXPECT_GT(footfalls, 12);
    EXPECT_NEAR(sounds.size(), footfalls, 1);
    // The figure shows the Run clip already at full walking speed, but the dust waits for the run
    // button.
    EXPECT_FALSE(Part<ParticleSystem>("Feet/RunDust").IsEmitting());
    input->run = true;
    Step(2);
    EXPECT_TRUE(Part<ParticleSystem>("Feet/RunDust").IsEmitting());

    sounds.clear();
    JumpAndWait(0.2F);
    EXPECT_FALSE(Part<ParticleSystem>("Feet/RunDust").IsEmitting());
    // An exact list: no footstep may sound while the body is in the air. After landing, steps can
    // follow, so there the clip need only be among those heard.
    EXPECT_THAT(sounds, testing::ElementsAre("sounds/jump"));
    RunUntil([&] { return player->isGrounded(); });
    EXPECT_THAT(sounds, testing::Contains("sounds/land_wood"));
    EXPECT_TRUE(Part<ParticleSystem>("Feet/LandDust").IsPlaying());
}

// Reading a clip costs as much as a frame, and the first step of a level made its frame that much late.
TEST_F(PresentationTest, AClimbersSoundsAreReadBeforeItMoves) {
    Play(R"({"tag": "Surface/Wood", "position": [0, -0.5, 0], "BoxCollider": {"size": [200, 1, 200]}})");
    const AudioSystem& audio = world.Shared<AudioSystem>();
    std::vector<std::string> unread;
    const std::vector<std::string> played{"sounds/step_wood", "sounds/jump", "sounds/land_wood"};
    // Asked before the body has been moved, when a clip read on first use would still be missing.
    for (const std::string& clip : played) {
        if (!audio.IsLoaded(clip)) unread.push_back(clip);
    }
    EXPECT_THAT(unread, testing::IsEmpty());
    sounds.clear();
    input->stick = Axis::Forward;
    Run(1);
    JumpAndWait(0.2F);
    RunUntil([&] { return player->isGrounded(); });
    // Shows that the names checked above are the ones really played. A renamed clip would
    // otherwise leave the first check testing the wrong files.
    EXPECT_THAT(sounds, testing::IsSupersetOf(played));
}

TEST_F(PresentationTest, ThePauserPausesItsSounds) {
    PlayOnFloor(R"({"name": "Pauser", "TestPauser": {}})");
    // Short enough for the jump's sound to be still playing. With nothing playing, the check for
    // silence would prove nothing.
    JumpAndWait(0.05F);
    Named("Pauser").Get<TestPauser>().OnPause.Raise();
    EXPECT_FALSE(Part<AudioSource>(".").IsPlaying());
    Named("Pauser").Get<TestPauser>().OnUnpause.Raise();
    EXPECT_TRUE(Part<AudioSource>(".").IsPlaying());
}

TEST_F(PresentationTest, ItLeansIntoATurnAndShowsTheHandTrailWhileSpinning) {
    Play();
    input->stick = Axis::Forward;
    Run(1);
    input->stick = Axis::Right;
    Run(0.12F);
    // Euler angles may be reported from 0 to 360, where a lean of -5 reads as 355. DeltaAngle
    // turns that back into -5.
    EXPECT_LT(DeltaAngle(0, EulerAngles(Figure().Object().LocalRotation()).z), -2);
    Run(2);
    EXPECT_LT(Angle(Figure().Object().LocalRotation(), Quat()), 0.5F);

    const Trail& trail = Figure().Object().GetInChildren<Trail>();
    EXPECT_FALSE(trail.IsEnabled());
    input->spin = true;
    RunUntilState("SpinPlayerState");
    EXPECT_TRUE(trail.IsEnabled());
    RunUntilState("WalkPlayerState");
    EXPECT_FALSE(trail.IsEnabled());
}

TEST_F(PresentationTest, SecondJumpsReuseOneBurstWhichGoesWithTheCharacter) {
    Play();
    const auto doubleJump = [&] {
        JumpAndWait(0.2F);
        JumpAndWait(0.05F);
        return Ref<SceneObject>(world.FindObject("jump_burst"));
    };
    // The reference turns false once its object is destroyed, which lets the test tell a burst
    // that is merely switched off from one that is gone.
    const Ref<SceneObject> burst = doubleJump();
    ASSERT_TRUE(burst);
    Run(2);
    EXPECT_FALSE(burst->IsActiveSelf());
    // The same object must come back: a new one for each double jump would pile up in the scene.
    EXPECT_EQ(doubleJump(), burst);
    EXPECT_TRUE(burst->Get<ParticleSystem>().IsPlaying());
    // The burst has to go with its character and not stay behind in the world.
    player->Object().SetActive(false);
    Run(1);
    EXPECT_FALSE(burst);

    player->Object().SetActive(true);
    auto& pool = Part<Pool::ParticlesPool>("Feet");
    const Ref<ParticleSystem> idle = pool.GetParticle();
    pool.ReturnParticle(*idle);
    // Returned twice, a particle system would be in the pool two times and could be lent to two
    // users at once.
    EXPECT_THROW(pool.ReturnParticle(*idle), std::logic_error);
    // Switching the pool off destroys what lies idle in it, which is seen after the next step.
    pool.SetEnabled(false);
    Step();
    EXPECT_FALSE(idle);
}

TEST_F(PresentationTest, TheTrailFollowsTheOutfitAndEmitsWhileRunning) {
    Play();
    world.GetContent().AddFile("comet.json", R"({"template": "effects/run_trail", "name": "comet"})");
    SceneObject& holder = Make(R"({"TestWardrobe": {}, "TrailSpawner": {"_isBot": true, "_botOutfit": ".",
        "_defaultItem": "effects/run_trail", "_itemTrails": [{"Info": "stars", "Item": "comet"}]}})",
                               {.parent = &player->Object()});
    auto& wardrobe = holder.Get<TestWardrobe>();
    // The last two rows set what is worn apart from what is shown, and the trail follows what is
    // shown. Neighbouring rows expect different trails, so each of them forces a swap.
    const std::pair<WornOutfit, std::string> cases[] = {{{"plain", "plain"}, "run_trail"},
                                                        {{"stars", "stars"}, "comet"},
                                                        {{"stars", "plain"}, "run_trail"},
                                                        {{"plain", "stars"}, "comet"}};
    for (const auto& [slot, trail] : cases) {
        // The cap comes first and has no entry among the trails, so the search must go on past it.
        wardrobe.slots = {{"cap", "cap"}, slot};
        wardrobe.changed.Raise();
        Step();
        // Exactly one child: the former trail has to be gone when the new one is there. The test
        // stops here if not, since the next line takes child 0.
        ASSERT_EQ(holder.ChildCount(), 1U);
        EXPECT_EQ(holder.Child(0).Name(), trail) << slot.worn << " showing " << slot.shown;
    }
    EXPECT_FALSE(holder.Child(0).Get<Trail>().IsEmitting());
    input->run = true;
    Step();
    EXPECT_TRUE(holder.Child(0).Get<Trail>().IsEmitting());
}

TEST_F(PresentationTest, OnlyDefaultGroundIsAStablePosition) {
    // Default ground ends at z = 3, where ground of another layer takes over, and a trigger stands
    // at z = 5 to 7. In 2 s the body walks past both, yet the stable position must stay at the end
    // of the default ground.
    PlayScene(R"([{"position": [0, -0.5, 0], "BoxCollider": {"size": [4, 1, 6]}},
        {"layer": "Grabbable", "position": [0, -0.5, 13], "BoxCollider": {"size": [4, 1, 20]}},
        {"position": [0, 0, 6], "BoxCollider": {"size": 2, "isTrigger": true}},
        {"template": "characters/player", "position": [0, 1.005, 0], "PlayerInputManager": null, "ScriptedInput": {}}])");
    Named("Player").Get<Player>().Build();
    // The player is part of the scene here, so the fixture's input has to be pointed at its
    // component before the stick is used.
    input = &Named("Player").Get<ScriptedInput>();
    const auto& stable = Named("Player").GetInChildren<PlayerStablePosition>();
    input->stick = Axis::Forward;
    Run(2);
    EXPECT_THAT(stable.FindStablePosition(), IsNear(Vec3(0, 1, 3), 0.2F));
}

TEST_F(PresentationTest, TheShadowReachesTheGroundAndShrinksWithHeightButMarksTheLandingOfADoubleJump) {
    Play();
    const BlobShadow& shadow = Part<BlobShadow>("Shadow");
    world.Hooks.OnBeforeDraw.Raise();
    const float standing = shadow.size;
    JumpAndWait(0.4F);
    world.Hooks.OnBeforeDraw.Raise();
    EXPECT_LT(shadow.size, standing);
    // The shadow is cast from the body's middle and must reach a little past the ground, or it
    // would be cut off before touching it.
    EXPECT_NEAR(shadow.farClip, player->Object().Position().y + 0.25F, 0.2F);

    JumpAndWait(0.45F);
    world.Hooks.OnBeforeDraw.Raise();
    EXPECT_GT(Soles().y, 6);
    // More than 6 m up, shrinking by height alone would leave little to see, so in a double jump
    // the shadow keeps over 70 % of its standing size.
    EXPECT_GT(shadow.size, standing * 0.7F);
}

TEST_F(PresentationTest, TheShadowOfAClimberBesideALedgeReachesWhereTheClimberComesDown) {
    // A ledge whose top is at 0 and whose rim runs along z = 0, over a floor 3 m below.
    const std::string ledge = R"({"position": [0, -0.5, -2.5], "BoxCollider": {"size": [10, 1, 5]}},
        {"position": [0, -3.5, 0], "BoxCollider": {"size": [10, 1, 20]}})";
    // Metres past the rim, and how high the soles start: standing on the rim, and dropping beside it.
    for (const auto [past, height] : {std::pair{0.1F, 0.0F}, {0.1F, 0.6F}, {0.25F, 0.6F}, {0.35F, 0.0F}}) {
        SCOPED_TRACE(fmt::format("{} m past the rim, {} m up", past, height));
        Play(ledge, Vec3(0, height, past));
        world.Hooks.OnBeforeDraw.Raise();
        // The height at which the shadow ends, taken before the body moves. It is a forecast:
        // after 0.8 s the soles must have come to rest at most 0.5 m above it, be that on the rim
        // at 0 or on the floor at -3.
        const float reach = player->Object().Position().y - Part<BlobShadow>("Shadow").farClip;
        Run(0.8F);
        EXPECT_LE(reach, Soles().y);
        EXPECT_GT(reach, Soles().y - 0.5F);
    }
}

TEST_F(PresentationTest, AFollowerRunsUprightAlongItsPath) {
    PlayScene(R"([{"PathFinder": {}}, {"position": [0, -0.5, 0], "BoxCollider": {"size": [6, 1, 20]}},
        {"name": "Follower", "rotation": [20, 0, 10], "PathRequester": {}, "PathFollower": {"turnSpeed": 0},
         "FollowAnimationController": {"animator": "Climber", "_mover": "."}, "children": [{"template": "characters/climber"}]}])");
    SceneObject& follower = Named("Follower");
    follower.Get<PathFollower>().SetDestination({0, 0, 4});
    Run(0.7F);
    EXPECT_EQ(follower.GetInChildren<Animator>().StateName(), "Run");
    // The follower starts tipped by 20 and 10 degrees, and with a turn speed of 0 it cannot right
    // itself by turning gradually.
    EXPECT_THAT(follower.Up(), IsNear(Axis::Up, 1e-3F));
    Run(2);
    EXPECT_EQ(follower.GetInChildren<Animator>().StateName(), "Idle");
}

}  // namespace
}  // namespace Cragspire
