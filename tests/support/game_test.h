#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/injection/lifetime_scope.h"
#include "engine/input/input_state.h"

namespace Cragspire {

/// The whole game, with every layer's types, on the shipped and the test content, with no screen.
/// It fails if an error is logged that it does not take.
class GameTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1 / 60.0F;

    GameTest();
    ~GameTest() override;

    /// The world, before any scene: to set preferences or add content ahead of `Launch`.
    World& Prepare();
    /// Starts `options.scene`. A game that is running quits the normal way first.
    void Launch();
    /// Launches the game as a returning player, and runs it to the main menu.
    void Boot();
    void Quit();
    /// Keeps the preferences in a folder from one launch to the next. Call it first.
    const std::string& UseDataFolder();

    World& GetWorld() { return game->GetWorld(); }
    /// A service of the running scene's scope, or of the root scope.
    template <class T>
    T& Resolve() {
        return LifetimeScope::Current()->GetContainer().Resolve<T>();
    }
    void Step(int frames = 1);
    void Run(float seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, float limit = 30);
    /// Holds a key down for one frame, then runs another.
    void Press(const std::string& key);
    /// The errors logged since the last call, a line each.
    std::string TakeErrors();

    Options options{.contentFolders = {"content", "tests/content"}};
    double wallStart = 1.8e9;  ///< The wall clock at the next launch; it goes on from the last.
    std::vector<std::string> openedUrls;

private:
    std::string _errors;
    Log::Listener _listener;
    std::optional<TemporaryFolder> _data;

protected:
    std::optional<Game> game;
};

}  // namespace Cragspire
