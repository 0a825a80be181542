/*
 * Plays the meadow in which whoever moves during the watch is shot. MoveSeeker runs the clock and
 * the lights and judges movement, the gun sends bullets that take time to arrive, and
 * DontMoveManager turns deaths and the end of time into windows, restarts and continues. The game
 * begins when the player steps into the pen, so most tests walk there first and then wait for the
 * watch. Held input, short fixed phases and the list of ends let a test place a movement exactly
 * in the turn, the watch or the flight of a bullet.
 */
#include "bots/core/bot.h"
#include "special_levels/dont_move/bots/dont_move_bots.h"
#include "special_levels/dont_move/dont_move_manager.h"
#include "special_levels/dont_move/dont_move_view.h"
#include "special_levels/dont_move/in_cube_random_spawner.h"
#include "special_levels/dont_move/killer.h"
#include "special_levels/dont_move/move_seeker.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

using namespace Levels::DontMove;
using MOSSGATE::StrideKit::Player;

/// The meadow with short phases: 3 s of countdown, then green for 1 s, a 0.5 s turn and a 2 s watch, for 20 s.
class DontMoveTest : public LevelTest {
protected:
    void SetUp() override {
        Boot();
        GetContent().AddFile("scenes/Meadow.json", R"({
          "template": "scenes/lvl8",
          "set": {"Intro": null, "Bots": {"BotSpawner": {"_botCount": 2, "_spawnDelayTime": 0}},
                  "Game": {"MoveSeeker": {"_startDelay": 3, "_minGreenTime": 1, "_maxGreenTime": 1, "_dollRotateTime": 0.5,
                                          "_minRedTime": 2, "_maxRedTime": 2, "_gameTime": 20}}}})");
        Enter("Meadow");
        // Subscribed after the scene is entered, since the seeker does not exist before. A true
        // entry means that the player lost.
        Seeker().OnGameEnd.Subscribe(&Seeker(), [this](bool isLost) { ends.push_back(isLost); });
    }

    MoveSeeker& Seeker() { return The<MoveSeeker>(); }
    DontMoveManager& Manager() { return The<DontMoveManager>(); }
    Player& Human() { return The<Levels::PlayerView>().GetPlayer(); }
    // A bot that was shot is switched off, so inactive ones have to be included to find it again.
    std::vector<BotSystem::Bot*> Bots() { return GetWorld().FindAll<BotSystem::Bot>(Include::Inactive); }
    using LevelTest::IsAlive;
    // Declared here, this overload would hide the player's IsAlive of the base class, which the
    // using line above keeps visible.
    static bool IsAlive(const BotSystem::Bot& bot) { return bot.Object().IsActiveSelf(); }

    /// Into the pen, which begins a game, and on to the moment at which the watch begins.
    void BeginGame() {
        // Stepping out to -25 first makes the move to -12 an entry into the pen, even when an
        // earlier game left the player inside.
        GoTo(-25);
        GoTo(-12);
        ASSERT_TRUE(Seeker().IsStarted());
        ASSERT_TRUE(RunUntil([&] { return Seeker().IsWatching(); }));
    }
    // The stick stays as set until the next call. A zero stick also lifts the override and gives
    // control back to the normal input.
    void Hold(Vec2 stick) {
        Input::Input& movement = Resolve<Input::PlayerInputSystem>().Gameplay.Movement;
        movement.NeedToOverride = stick != Vec2(0);
        movement.Axis = stick;
    }

    // One entry for each finished game, in order, so its size tells how many have ended.
    std::vector<bool> ends;
};

TEST_F(DontMoveTest, TheSceneHandsOutItsGameAsTheHudSwitch) {
    // Both sides are brought to the same interface, so equal addresses prove that the container
    // hands out the scene's own seeker and not a second object.
    EXPECT_EQ(&Resolve<IInterfaceController>(), static_cast<IInterfaceController*>(&Seeker()));
    EXPECT_EQ(&Resolve<IDontMoveState>(), static_cast<IDontMoveState*>(&Seeker()));
}

TEST_F(DontMoveTest, OnlyWhatMovesDuringTheWatchIsShot) {
    // A player standing on the ground keeps this downward speed, so it must not count as movement.
    const float hold = Human().CurrentStats().snapForce;
    // The limit lies between 0.09 and 0.2 beyond the ground speed: the first passes as standing,
    // the second does not. A clear upward speed such as 3 counts as well.
    const std::pair<float, bool> speeds[] = {
        {0, false}, {-hold, false}, {-hold - 0.09F, false}, {-hold - 0.2F, true}, {3, true}};
    for (const auto& [speed, isMoving] : speeds) {
        Human().SetVerticalSpeed(speed);
        EXPECT_EQ(MoveSeeker::IsMoving(Human()), isMoving) << speed;
    }

    BeginGame();
    // Half of the 2 s watch spent standing still, to show that being watched does no harm by
    // itself.
    Run(1);
    EXPECT_TRUE(IsAlive());
    Hold({0, 1});
    // Two frames of movement are enough. The stick is let go before the bullet lands, and stopping
    // does not call it back.
    Step(2);
    Hold({0, 0});
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(); }, 2));
    EXPECT_EQ(Windows(), Ids{"GameOverDontMove"});
}

TEST_F(DontMoveTest, TheTurnIsSafeAndTheFirstShotAtThePlayerEndsThePass) {
    GoTo(-12);
    // The red light comes on when the turn begins, 0.5 s before the watch. The 0.4 s of running
    // below therefore fall wholly into the turn.
    ASSERT_TRUE(RunUntil([&] { return At("Hud/Game/Red").IsActiveSelf(); }));
    Hold({0, 1});
    Run(0.4F);
    EXPECT_TRUE(IsAlive());
    // The stick is still held, so the player is already moving in the first moment of the watch.
    ASSERT_TRUE(RunUntil([&] { return Seeker().IsWatching(); }, 1));
    // By then the watcher has turned to face the field.
    EXPECT_GT(Dot(At("Arena/Watcher/Owl/Head").Forward(), -Axis::Forward), 0.99F);

    // The player is first in the zone, and takes the watcher's whole attention.
    for (BotSystem::Bot* bot : Bots()) bot->Get<BotSystem::BotInput>().MovementDirection = {0, 0, 1};
    Step();
    Hold({0, 0});
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(); }, 2));
    for (BotSystem::Bot* bot : Bots()) EXPECT_TRUE(IsAlive(*bot));
}

TEST_F(DontMoveTest, TheTimeUpJudgesThePlayer) {
    // Still in the zone: lost, though never shot.
    GoTo(-12);
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector{true});
    EXPECT_EQ(Windows(), Ids{"TimeUpDontMove"});
    EXPECT_TRUE(Manager().IsPaused());

    // Past the line: won, without a pause.
    Manager().Restart();
    // The restart is over when the window has closed and the player is back behind the pen.
    ASSERT_TRUE(RunUntil([&] { return Windows().empty() && PlayerZ() < -25; }));
    GoTo(-12);
    GoTo(66);
    ASSERT_TRUE(RunUntil([&] { return ends.size() == 2; }));
    EXPECT_FALSE(ends.back());
    Run(0.5F);
    EXPECT_EQ(Windows(), Ids{"Win"});
    EXPECT_FALSE(Manager().IsPaused());
    Manager().Win(false);
    // The total must be one prize exactly, so the win that opened the window and this call do not
    // both pay.
    EXPECT_EQ(Coins(), Manager().PrizeCurrency().Coins);
}

TEST_F(DontMoveTest, ADeathOutsideTheZoneIsNoWin) {
    GoTo(-12);
    GoTo(66);
    // Dies beyond the line, at the same z that wins in the test above, so the place alone does not
    // decide.
    PutPlayer({0, -40, 66});
    ASSERT_FALSE(IsAlive());
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector{true});
    EXPECT_EQ(Windows(), Ids{"TimeUpDontMove"});
}

TEST_F(DontMoveTest, AStopDisarmsTheShotInFlightAndTheContinueGoesOn) {
    BeginGame();
    const SceneObject& bullets = At("Gun");
    Hold({0, 1});
    Step(2);
    Hold({0, 0});
    // The bullet is on its way after two frames, which leaves the stop below something to disarm.
    ASSERT_EQ(bullets.Children().size(), 1);
    Seeker().Stop();
    Run(1);
    EXPECT_TRUE(IsAlive());
    // The bullet remains a child of the gun and is merely switched off.
    EXPECT_FALSE(bullets.Children().front()->IsActiveSelf());

    BeginGame();
    Hold({0, 1});
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(); }, 2));
    Hold({0, 0});
    const float clock = Seeker().TimeLeft();
    // Read after the death, as the continue has to put the player back at this x, but at ground
    // height.
    const Vec3 fell = At("Player").Position();
    Manager().ActivateAdBonus();
    EXPECT_TRUE(IsAlive());
    EXPECT_NEAR(At("Player").Position().x, fell.x, 0.01);
    EXPECT_NEAR(At("Player").Position().y, 1, 0.01);
    Step(4);
    EXPECT_TRUE(Human().isGrounded());
    EXPECT_TRUE(Seeker().IsStarted());
    // The clock goes on from where the death left it. A fresh game would show more time, not less.
    EXPECT_LT(Seeker().TimeLeft(), clock);
}

TEST_F(DontMoveTest, TheGunRemovesWhatIsNoCharacter) {
    SceneObject& crate = GetWorld().CreateObject("Crate");
    crate.SetPosition({0, 1, 30});
    // The reference turns false when the object is destroyed, so it can be asked after the crate
    // is gone.
    const Ref<SceneObject> target = crate;
    The<Killer>().Kill(crate);
    // The bullet needs its time: the crate is still there after 0.4 s and gone by 0.7 s.
    Run(0.4F);
    EXPECT_TRUE(target);
    Run(0.3F);
    EXPECT_FALSE(target);
    EXPECT_TRUE(IsAlive());
}

TEST_F(DontMoveTest, RestartsOnceBehindTheFadeAndNotWhenItsWindowGoes) {
    int fades = 0;
    int restarts = 0;
    Transitions().onTransitionBegin.Subscribe(&Manager(), [&] { ++fades; });
    Manager().OnRestarted.Subscribe(&Manager(), [&] { ++restarts; });
    BeginGame();
    Hold({0, 1});
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(); }, 2));
    Hold({0, 0});

    // A second request while the fade runs starts none of its own, and the player moves only at its cut point.
    Manager().Restart();
    Manager().StayOnLevel();
    // The restart is announced at once, while the player stays dead until the screen is covered.
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(IsAlive());
    ASSERT_TRUE(RunUntil([&] { return !Transitions().IsBusy(); }));
    EXPECT_EQ(fades, 1);
    EXPECT_TRUE(IsAlive());
    EXPECT_LT(PlayerZ(), -25);
    EXPECT_FALSE(Seeker().IsStarted());

    // The end window's offer is torn down by the fade that its button began, and begins no other.
    The<WindowManager>().OpenWindow("EndDontMove", WindowType::Single);
    Run(0.5F);
    ASSERT_EQ(Windows(), Ids{"EndDontMove"});
    Manager().StayOnLevel();
    ASSERT_TRUE(RunUntil([&] { return !Transitions().IsBusy(); }));
    // Leaves time for a further fade to begin, should the closing window ask for one.
    Run(2);
    EXPECT_EQ(fades, 2);
    EXPECT_EQ(Windows(), Ids{});
    // Staying on the level runs a fade but does not announce a restart.
    EXPECT_EQ(restarts, 1);
}

TEST_F(DontMoveTest, BotsPlayByTheLights) {
    // The size is tested first, so the second bot is not looked up before it exists.
    ASSERT_TRUE(RunUntil([&] { return Bots().size() == 2 && IsAlive(*Bots()[1]); }));
    // Puts the bots' data back to its defaults, so the scene's own chances have no say in what
    // they do here.
    for (BotSystem::Bot* bot : Bots()) *bot->ExternalDataContainer.Resolve<BotSystem::DontMoveData>() = {};
    BeginGame();
    for (BotSystem::Bot* bot : Bots()) {
        EXPECT_EQ(bot->Properties().Get<BotSystem::DontMoveProperty>().CurrentZone, BotSystem::DontMoveZone::Game);
        EXPECT_GT(bot->Object().Position().z, -16);
        EXPECT_FALSE(bot->ControlFlags.CanMove);
    }

    // One that ignores every red is shot, and stays out until the game stops.
    Bots()[0]->ExternalDataContainer.Resolve<BotSystem::DontMoveData>()->ChanceIgnoreRedLight = 100;
    // From one watch to the next it takes 2 + 1 + 0.5 = 3.5 s, so 5 s reach well into a second
    // red.
    ASSERT_TRUE(RunUntil([&] { return !IsAlive(*Bots()[0]); }, 5));
    Run(4);
    EXPECT_FALSE(IsAlive(*Bots()[0]));
    Seeker().Stop();
    ASSERT_TRUE(RunUntil([&] { return IsAlive(*Bots()[0]); }, 5));
    EXPECT_LT(Bots()[0]->Object().Position().z, -16);
    EXPECT_EQ(Bots()[0]->Properties().Get<BotSystem::DontMoveProperty>().CurrentZone, BotSystem::DontMoveZone::Lobby);
}

TEST_F(DontMoveTest, TheRingBehindTheLineSendsRunnersBack) {
    ASSERT_TRUE(RunUntil([&] { return Bots().size() == 2 && IsAlive(*Bots()[1]); }));
    BotSystem::Bot& bot = *Bots()[0];
    // Set down inside the volume rather than walked there. Three frames later the bot must be back
    // before the line at -16.
    bot.Get<Player>().SetPositionAndRotation(At("Return/Volume").Position() + Axis::Up, Quat());
    Step(3);
    EXPECT_LT(bot.Object().Position().z, -16);

    GoTo(75.5F);
    // Control is taken away at once, but the player is still at the ring: the move waits for the
    // fade to cover it.
    EXPECT_FALSE(Resolve<Input::PlayerInputSystem>().Gameplay.IsEnabled());
    EXPECT_GT(PlayerZ(), 70);
    ASSERT_TRUE(RunUntil([&] { return !Transitions().IsBusy(); }));
    EXPECT_NEAR(PlayerZ(), At("Lobby").Position().z, 0.1);
    EXPECT_TRUE(Resolve<Input::PlayerInputSystem>().Gameplay.IsEnabled());
}

TEST_F(DontMoveTest, CoinsStayInTheirSquare) {
    auto& coins = The<InCubeRandomSpawner>();
    // Several rounds draw more random places, which gives one outside the area more chances to
    // show.
    for (int round = 0; round < 3; ++round) coins.SpawnObjects();
    const SceneObject& square = coins.Object();
    ASSERT_EQ(square.Children().size(), 36);
    for (const auto& coin : square.Children()) {
        // The area reaches 10 to either side and 27 along the field, measured from the spawner,
        // and the coins keep its height.
        EXPECT_LE(std::abs(coin->Position().x - square.Position().x), 10);
        EXPECT_LE(std::abs(coin->Position().z - square.Position().z), 27);
        EXPECT_EQ(coin->Position().y, square.Position().y);
    }
    coins.ClearObjects();
    Step();
    EXPECT_TRUE(square.Children().empty());
}

}  // namespace
}  // namespace Cragspire
