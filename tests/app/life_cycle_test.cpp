/*
 * Checks that preferences set while a game goes to the background or shuts down are kept for the
 * next launch without an explicit write. A component sets one key at each such moment. Each test
 * ends the game in its own way and compares the preferences that a new game finds in the same data
 * folder.
 */
#include "engine/platform/life_cycle.h"

#include "tests/support/game_test.h"

namespace Cragspire {
namespace {

/// Sets a preference at each of the moments at which a game saves, and never asks for a write.
class LastMinuteSaver : public Component {
public:
    void OnCreate() override {
        World::Current().OnBackgroundChanged.Subscribe(this,
                                                       [](bool) { Shared<Preferences>().Set("background", "1"); });
        World::Current().OnQuitting.Subscribe(this, [] { Shared<Preferences>().Set("quitting", "1"); });
    }
    void OnDestroy() override { Shared<Preferences>().Set("destroyed", "1"); }
};

class LifeCycleTest : public GameTest {
protected:
    LifeCycleTest() {
        options.scene = "Empty";
        UseDataFolder();
        Launch();
        GetWorld().CreateObject("Saver").Add<LastMinuteSaver>();
    }

    const Preferences::Values& AtTheNextLaunch() {
        // The old game has to be gone before the next one is prepared, since its death is what
        // sets the last keys.
        game.reset();
        return Prepare().Shared<Preferences>().All();
    }
};

TEST_F(LifeCycleTest, QuittingWritesWhatObjectsSaveAsTheyDie) {
    EXPECT_EQ(AtTheNextLaunch(), (Preferences::Values{{"destroyed", "1"}, {"quitting", "1"}}));
}

TEST_F(LifeCycleTest, AGameKilledInTheBackgroundHasSaved) {
    EnterBackground(GetWorld());
    game->Abandon();
    // Neither "quitting" nor "destroyed" may turn up, so nothing set after the move to the
    // background was kept.
    EXPECT_EQ(AtTheNextLaunch(), (Preferences::Values{{"background", "1"}}));
}

}  // namespace
}  // namespace Cragspire
