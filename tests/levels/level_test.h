/*
 * Boots the game for each test, loads a scene through the transition manager and then plays it by
 * setting the player down at chosen points. Enter is BeginLoad followed by AwaitStart, so a test
 * can call the two apart and look at the game while a level is still starting. The accessors look
 * their object up anew on each call, so they keep working after a scene change.
 */
#pragma once

#include "character/player/player.h"
#include "core/contracts/wallet.h"
#include "core/transitions/transition_manager.h"
#include "core/windows/window_manager.h"
#include "engine/content/content.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "levels/checkpoint/level_init.h"
#include "levels/player/player_view.h"
#include "levels/start/start_manager.h"
#include "tests/support/game_test.h"

namespace Cragspire {

/// The booted game, with what it takes to enter a level and to play it by putting the player in places.
class LevelTest : public GameTest {
protected:
    using Ids = std::vector<std::string>;

    void SetUp() override { Boot(); }

    /// Makes `name` a variant of the scene "TestTower", with the members `changes`.
    void AddTower(const std::string& name, const std::string& changes) {
        // `changes` goes in as raw JSON members after a comma, so it must be neither empty nor
        // wrapped in braces of its own.
        GetContent().AddFile("scenes/" + name + ".json", R"({"template": "scenes/TestTower", )" + changes + "}");
    }
    void BeginLoad(const std::string& scene = "TestTower") {
        Transitions().Transition(SceneRef(scene));
        // Taken while the old scene is still loaded. The Ref turns false when its object is
        // destroyed, which marks the old scene as gone.
        const Ref<SceneObject> old = *GetWorld().FindObject("Scope");
        ASSERT_TRUE(RunUntil([&] { return !old; }));
    }
    void AwaitStart() {
        // An intro can still be playing when the transition is over, so both conditions are needed
        // before the level counts as started.
        ASSERT_TRUE(RunUntil([&] { return The<Levels::StartManager>().IsDone() && !Transitions().IsBusy(); }));
    }
    void Enter(const std::string& scene = "TestTower") {
        BeginLoad(scene);
        AwaitStart();
    }

    template <class T>
    T& The() {
        return *Ref(GetWorld().Find<T>(Include::Inactive));
    }
    SceneObject& At(const std::string& path) { return *Ref(GetWorld().FindObject(path)); }
    SceneLoader::TransitionManager& Transitions() { return *SceneLoader::TransitionManager::Instance(); }
    GameInitiations::Level::LevelInit& Level() { return The<GameInitiations::Level::LevelInit>(); }
    Save::ISaveLoad& Store() { return Resolve<Save::ISaveLoad>(); }
    int Progress() { return Store().Load<int>("TestTowerProgress"); }
    int Coins() { return Resolve<IWallet>().Currency().CoinsCurrency; }
    Ids Windows() { return The<WindowManager>().OpenWindowIds(); }
    std::string Counter() { return At("Hud/Progress/Bar/Count").Get<Text>().GetText(); }
    bool IsAlive() { return At("Player").IsActiveSelf(); }
    float PlayerZ() { return At("Player").Position().z; }

    void PutPlayer(Vec3 position) {
        The<Levels::PlayerView>().GetPlayer().SetPositionAndRotation(position, Quat());
        // Gives the triggers at the new place a few frames to act before the test looks.
        Step(4);
    }
    void GoTo(float z) { PutPlayer({0, 1, z}); }
    void Fall() { PutPlayer({0, -12, 0}); }
};

}  // namespace Cragspire
