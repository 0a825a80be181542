/*
 * Plays a level in which hidden figures are collected, and checks the saved mask, the count on the
 * hud, the cage, the hint, the walkable paths and the moving truck. A test first fills the store
 * and then enters the scene, since the level takes its starting state from there. After that it
 * moves the player or raises an event, and reads the result from the world, the hud or the store.
 * Variants of the level share one mask, so playing one must leave the other's bits as they were.
 */
#include "bots/maniac/maniac.h"
#include "engine/animation/spline.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/path_finder.h"
#include "engine/render/effects/line.h"
#include "services/interstitials/show_ad_on_request.h"
#include "special_levels/figures/car/car.h"
#include "special_levels/figures/divudud_hint.h"
#include "special_levels/figures/divudud_manager.h"
#include "special_levels/figures/divudud_spawner.h"
#include "special_levels/figures/level_five_manager.h"
#include "tests/levels/level_test.h"

namespace Cragspire::Levels {
namespace {

using Zudidaies::DivududManager;

// Bits 16 to 28 of the mask, above the low bits that the plain level's figures use.
constexpr int NightBits = 0x1FFF0000;  ///< The night hunt's thirteen figures.

/// The shipped figures level, on its own or with its townsfolk.
class FiguresTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // Has to be registered before Play can enter it by name.
        GetContent().AddFile("scenes/Figures.json", R"({"template": "scenes/lvl5", "set": {"Bots": null}})");
    }

    // The store must be filled before Enter, because the level reads the mask and the progress as
    // the scene starts. An empty progress leaves the key unwritten, which is not the same as a
    // stored 0.
    void Play(int64_t mask, std::optional<int> progress, const std::string& scene = "Figures") {
        // Set first, since ProgressKey builds on it: "Figures" gives "FiguresProgress".
        _scene = scene;
        Store().Save(DivududManager::DIVUDUD_SAVE_KEY, mask);
        if (progress) Store().Save(ProgressKey(), *progress);
        Enter(scene);
    }
    std::string ProgressKey() const { return _scene + "Progress"; }

    DivududManager& Figures() { return The<DivududManager>(); }
    int Mask() { return Store().Load<int>(DivududManager::DIVUDUD_SAVE_KEY); }
    Divudud& Figure(const std::string& name) {
        // An unknown name ends in an exception that carries it, so a renamed object is easy to
        // spot.
        for (const Ref<Divudud>& figure : Figures().Figures()) {
            if (figure->Object().Name() == name) return *figure;
        }
        throw std::invalid_argument("no figure " + name);
    }
    int Taken() { return Figures().TakenCount(); }
    // The position is read at the call, so a figure is found wherever it has been moved to.
    void Touch(const std::string& name) { PutPlayer(Figure(name).Object().Position() + Axis::Up); }
    std::string Count() { return At("Hud/Figures/Progress/Bar/Count").Get<Text>().GetText(); }
    bool IsCaged() { return At("World/Hub/Cage").IsActiveSelf(); }

private:
    std::string _scene;
};

TEST(ByteSaver, EachFigureHasOneBitAndNoneOutsideTheField) {
    DivududManager::ByteSaver saver(0);
    // Bits 0, 5, 16 and 31 make 0x1 + 0x20 + 0x10000 + 0x80000000 = 0x80010021.
    for (const int index : {0, 5, 16, 31}) {
        EXPECT_FALSE(saver.Read(index));
        saver.SetIndex(index);
        EXPECT_TRUE(saver.Read(index)) << index;
    }
    EXPECT_EQ(static_cast<uint32_t>(saver.SaveField), 0x80010021U);
    EXPECT_LT(saver.SaveField, 0);  // Bit 31 is stored signed.
    // These are the nearest indices outside 0 to 31. A refused write must also leave the field
    // alone, which the last check confirms.
    for (const int index : {-1, 32}) {
        EXPECT_THROW(saver.SetIndex(index), std::out_of_range);
        EXPECT_THROW((void)saver.Read(index), std::out_of_range);
    }
    EXPECT_EQ(static_cast<uint32_t>(saver.SaveField), 0x80010021U);
}

TEST_F(FiguresTest, AFreshStartHidesEveryFigureAtItsOwnPlaceOfItsDistrict) {
    Play(0, std::nullopt);
    std::set<std::pair<float, float>> places;
    for (const Ref<Divudud>& figure : Figures().Figures()) {
        EXPECT_FALSE(figure->HasTaken());
        if (!figure->CanChangeSpawnPoint()) continue;
        const Vec3 at = figure->Object().Position();
        const auto points = GetWorld().FindAll<ZudidaSpawnPoint>();
        // The place is looked up by distance, with 0.01 allowed for rounding, and its zone must
        // then match the figure's.
        const auto place = std::ranges::find_if(
            points, [&](const ZudidaSpawnPoint* point) { return Distance(point->Position(), at) < 0.01F; });
        ASSERT_NE(place, points.end()) << figure->Object().Name();
        EXPECT_EQ((*place)->Zone(), figure->Zone()) << figure->Object().Name();
        places.emplace(at.x, at.z);
    }
    // The set drops equal pairs, so 12 entries mean that no two movable figures share a spot.
    EXPECT_EQ(places.size(), 12U);
    EXPECT_EQ(Figure("Racer").Object().Parent(), &At("World/Cars/Truck/Seat"));
    EXPECT_EQ(Windows(), Ids{});
}

TEST_F(FiguresTest, ADistrictWithoutPlacesLeftKeepsItsFigureWhereItWas) {
    Play(0, std::nullopt);
    std::vector<Ref<Divudud>> figures = Figures().Figures();
    std::vector<Ref<ZudidaSpawnPoint>> castle;
    for (ZudidaSpawnPoint* point : GetWorld().FindAll<ZudidaSpawnPoint>()) {
        // Two places are kept for the castle's three figures, so the spawner is bound to run
        // short.
        if (point->Zone() == ZudidaZone::Castle && castle.size() < 2) castle.emplace_back(point);
    }
    const Vec3 teddy = Figure("Teddy").Object().Position();
    DivududSpawner::RandomSpawn(castle, figures);
    EXPECT_EQ(Figure("Teddy").Object().Position(), teddy);  // The third of the castle's.
    // The two figures that do get a place must not get the same one.
    EXPECT_NE(Figure("Knight").Object().Position(), Figure("Snowman").Object().Position());
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(FiguresTest, FiguresFoundStayFoundAndTheOtherVariantKeepsItsOwn) {
    // 0b101 is Duck and Frog, with Owl's bit 1 clear. The night bits must not be counted: 2 of 13
    // is 15.4 %, shown as 15 %.
    Play(NightBits | 0b101, 2);
    EXPECT_TRUE(Figure("Duck").HasTaken());
    EXPECT_FALSE(Figure("Owl").HasTaken());
    EXPECT_TRUE(Figure("Frog").HasTaken());
    EXPECT_LT(
        Distance(Figure("Duck").Object().FindChild("Model")->Position(), At("World/Hub/Shelf/Spot0/Top").Position()),
        1e-3F);
    EXPECT_EQ(Count(), "2/13 (15%)");

    Touch("Owl");
    EXPECT_EQ(Mask(), NightBits | 0b111);
    EXPECT_EQ(Store().Load<int>(ProgressKey()), 3);
    EXPECT_EQ(Count(), "3/13 (23%)");
    // A second touch must not count the figure again.
    Touch("Owl");
    EXPECT_EQ(Taken(), 3);

    // After the prize the level starts afresh, and only its own figures are lost.
    Store().Save(ProgressKey(), 0);
    // Entering with progress 0 makes the level clear its own bits, so the mask goes from
    // 0x1FFF0007 to 0x1FFF0000.
    Enter("Figures");
    EXPECT_EQ(Mask(), NightBits);
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(Count(), "0/13 (0%)");
}

TEST_F(FiguresTest, AMaskWrittenUnsignedStillLoadsAndOpensTheCage) {
    // The mask is 4294967295, more than an int holds, and must load as the same 32 bits. The
    // progress of 99 is also beyond the figures there are, yet the count must read 13.
    Play(int64_t{0xFFFFFFFF}, 99);
    EXPECT_EQ(Taken(), 13);
    EXPECT_EQ(Count(), "13/13 (100%)");
    // Nothing is touched here: with the full set saved, the level opens the cage by itself.
    EXPECT_TRUE(RunUntil([&] { return !IsCaged(); }, 8));
    // A taken figure does not ride the car.
    EXPECT_EQ(Figure("Racer").Object().Parent(), nullptr);
    // The level stays paused for a while after the cage has gone, so the chest is approached only
    // once that is over.
    EXPECT_TRUE(RunUntil([&] { return !The<LevelFiveManager>().IsPaused(); }, 3));
    PutPlayer(At("World/Hub/Prize/Chest").Position());
    EXPECT_EQ(Windows(), Ids{"Win"});
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(FiguresTest, AFallDuringTheCutSceneKeepsItsWindowAndPauseWaits) {
    // Twelve figures are found and Racer is the last one, so touching it completes the set and
    // starts the cut scene.
    Play(0b111111111111, 12);
    auto& level = The<LevelFiveManager>();
    Touch("Racer");
    EXPECT_TRUE(level.IsPaused());
    // A pause asked for during the cut scene must not open a window over it.
    level.Pause(true);
    EXPECT_EQ(Windows(), Ids{});
    // The player falls while the cage is still shut. The end of the cut scene must neither swallow
    // the game-over window nor lift its pause.
    Fall();
    EXPECT_TRUE(RunUntil([&] { return !IsCaged(); }, 8));
    Run(2);
    EXPECT_EQ(Windows(), Ids{"GameOverPlain"});
    EXPECT_TRUE(level.IsPaused());
}

TEST_F(FiguresTest, TheHuntersCatchEndsTheRunAndALateAdDoesNotUndoIt) {
    Play(0, std::nullopt, "lvl5_maniac");
    const auto sources = GetWorld().FindAll<AudioSource>();
    const auto found =
        std::ranges::find_if(sources, [](const AudioSource* source) { return source->Object().Name() == "Music"; });
    ASSERT_NE(found, sources.end());
    const AudioSource& music = **found;
    // Raised by hand, so the catch does not depend on a hunter reaching the player.
    The<BotSystem::ManiacTrigger>().Triggered.Raise();
    EXPECT_EQ(Windows(), Ids{"GameOverManiac"});
    EXPECT_FALSE(music.IsPlaying());
    // The ad completes after the run has ended. Half a second is run so that a delayed effect on
    // the window or the pause would show.
    The<Services::ShowAdOnRequest>().OnComplete.Raise();
    Run(0.5F);
    EXPECT_EQ(Windows(), Ids{"GameOverManiac"});
    EXPECT_TRUE(The<LevelFiveManager>().IsPaused());

    The<LevelFiveManager>().Restart();
    EXPECT_TRUE(RunUntil([&] { return Windows().empty() && !The<LevelFiveManager>().IsPaused(); }, 10));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(FiguresTest, TheHintPointsAtTheNearestHiddenFigureAndGoesWhenItIsTaken) {
    Play(0, std::nullopt);
    auto& hint = At("World/Figures").Get<Zudidaies::DivududHint>();
    const Vec3 player = At("Player").Position();
    The<LevelFiveManager>().ActivateAdBonus();
    ASSERT_NE(hint.CurrentSeek(), nullptr);
    for (const Ref<Divudud>& figure : Figures().Figures()) {
        // The sought figure is in the list too and compares equal to itself, hence "greater or
        // equal".
        EXPECT_GE(Distance(figure->Object().Position(), player),
                  Distance(hint.CurrentSeek()->Object().Position(), player));
    }
    const auto& line = At("Player/HintLine").Get<Line>();
    EXPECT_EQ(line.Points().size(), 2U);
    // Standing at the sought figure takes it, after which both the line and the target must be
    // cleared.
    PutPlayer(hint.CurrentSeek()->Object().Position() + Axis::Up);
    EXPECT_TRUE(line.Points().empty());
    EXPECT_EQ(hint.CurrentSeek(), nullptr);
}

TEST_F(FiguresTest, EveryPlaceOfAFigureCanBeWalkedToFromTheStart) {
    Play(0, std::nullopt, "lvl5");
    PathFinder& finder = *PathFinder::Current();
    const Vec3 start = At("Spawn").Position() - Axis::Up;
    std::vector<Vec3> path;
    const auto points = GetWorld().FindAll<ZudidaSpawnPoint>();
    EXPECT_EQ(points.size(), 28U);
    for (const ZudidaSpawnPoint* point : points) {
        ASSERT_TRUE(finder.FindPath(start, point->Position(), path)) << point->Object().Name();
        // The end of the path is measured as well, since a path that stops short would leave the
        // figure out of reach.
        EXPECT_LT(Distance(path.back(), point->Position()), 0.6F)
            << point->Object().Parent()->Name() << "/" << point->Object().Name();
    }
    // The truck's stop, from which its figure is reached.
    ASSERT_TRUE(finder.FindPath(start, At("World/Toys/Station").Position(), path));
    // Only the horizontal gap counts, so the height of the station's own position does not matter.
    EXPECT_LT(Length(Horizontal(path.back() - At("World/Toys/Station").Position())), 1.2F);
}

TEST_F(FiguresTest, ACarWrapsRoundItsLapAndCarriesTheRiderUpright) {
    Play(0, std::nullopt);
    auto& truck = At("World/Cars/Truck");
    auto& track = truck.Get<SplineAnimator>();
    // From 0.1 before the end, a move of 0.3 spends 0.1 on the old lap and carries 0.2 into the
    // new one.
    track.SetElapsedTime(track.Duration() - 0.1F);
    truck.Get<Car::CarMover>().Move(0.3F);
    EXPECT_NEAR(track.ElapsedTime(), 0.2F, 1e-3F);

    Step();  // The car has jumped; the next frame is its first on the new stretch.
    // The point is given in the truck's own frame, so the player lands on it whichever way the
    // track has turned it.
    PutPlayer(truck.WorldPose().TransformPoint({0, 1.1F, -1.2F}));
    ASSERT_TRUE(truck.Get<Car::CarCollision>().HasPlayer());
    const Vec3 before = truck.Position();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const Vec3 angles = EulerAngles(At("Player").Rotation());
        // Folds angles near 360 back to zero: 359.99 + 180 = 539.99, which leaves 179.99 after the
        // modulo and -0.01 in the end. Without this a tiny backward tilt could look like a full
        // turn.
        EXPECT_NEAR(std::fmod(angles.x + 180, 360) - 180, 0, 0.01F);
        EXPECT_NEAR(std::fmod(angles.z + 180, 360) - 180, 0, 0.01F);
    }
    // The truck has gone more than 4 while the player is still within 3 of it, so the rider was
    // carried along and not left behind.
    EXPECT_GT(Distance(truck.Position(), before), 4);
    EXPECT_LT(Length(Horizontal(At("Player").Position() - truck.Position())), 3);
    The<LevelFiveManager>().Restart();
    EXPECT_FALSE(truck.Get<Car::CarCollision>().HasPlayer());
}

}  // namespace
}  // namespace Cragspire::Levels
