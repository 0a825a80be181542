/*
 * Holds the game in an optional: Prepare creates it, Launch and Boot load a scene into it, and
 * Quit destroys it. Time advances only through Step, in frames of fixed length, on which Run,
 * RunUntil and Press are built. Logged errors pile up in a string that must be empty at the end.
 */
#include "tests/support/game_test.h"

namespace Cragspire {

GameTest::GameTest()
    : _listener([this](Log::Severity severity, std::string_view text) {
          if (severity == Log::Severity::Error) _errors.append(text).append("\n");
      }) {}

GameTest::~GameTest() {
    // Quitting comes first so that errors logged during the shutdown count as well.
    Quit();
    EXPECT_EQ(_errors, "");
}

World& GameTest::Prepare() {
    // A game without a scene has only been prepared, so it is kept along with the preferences and
    // content already put into it.
    if (game && !GetWorld().SceneName().empty()) Quit();
    const auto recordUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    if (!game) game.emplace(options, Host{.wallStart = wallStart, .openUrl = recordUrl});
    return GetWorld();
}

void GameTest::Launch() {
    Prepare();
    game->LoadScene(options.scene);
}

void GameTest::Boot() {
    Preferences& preferences = Prepare().Shared<Preferences>();
    preferences.Set("age_group", "age_18");
    preferences.Set("ad_consent", "granted");
    game->LoadScene("Init");
    EXPECT_TRUE(RunUntil([this] { return GetWorld().SceneName() == "MainMenu"; }));
    Step(3);  // Its window opens.
}

void GameTest::Quit() {
    // The clock has to be read before the game that owns it is destroyed.
    if (game) wallStart = GetWorld().GetClock().Wall();
    game.reset();
}

const std::string& GameTest::UseDataFolder() {
    return options.dataFolder = _data.emplace().Path();
}

void GameTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) GetWorld().Step(FrameTime);
}

void GameTest::Run(float seconds) {
    // Rounded because the division may land just under a whole number: 0.2 seconds must give 12
    // frames, not 11.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool GameTest::RunUntil(const std::function<bool()>& isDone, float limit) {
    for (double waited = 0; !isDone(); waited += FrameTime) {
        if (waited >= limit) return false;
        Step();
    }
    return true;
}

void GameTest::Press(const std::string& key) {
    for (const bool down : {true, false}) {
        GetWorld().Shared<InputState>().Push(KeyEvent{key, down});
        Step();
    }
}

std::string GameTest::TakeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace Cragspire
