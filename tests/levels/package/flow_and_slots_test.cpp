/*
 * Runs the trail package in the booted game: deaths and retries, pausing, the best-of record, slot
 * storage, unlocking, menu focus and list scrolling. The fixture launches the game twice, the
 * second time straight into the slot menu, and the tests go on from there by loading scenes. Slots
 * are stored as save_N.json in the fixture's data folder, so tests can compare the raw text or
 * plant files of their own there. The format checks at the end need no running game.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "levels/package/flow/level.h"
#include "levels/package/flow/level_endings.h"
#include "levels/package/flow/level_score.h"
#include "levels/package/game/game_saver.h"
#include "levels/package/game/package_game.h"
#include "levels/package/items/collectable.h"
#include "levels/package/ui/label_formats.h"
#include "levels/package/ui/navigation.h"
#include "tests/support/game_test.h"

namespace Cragspire {
namespace {

namespace Kit = MOSSGATE::StrideKit;
using testing::HasSubstr;

class Trails : public GameTest {
protected:
    void SetUp() override {
        // Set before the first launch, so that the second one finds what the first has stored.
        folder = UseDataFolder();
        Boot();
        Quit();  // The first launch's prompts are answered.
        options.scene = "Trails";
        Launch();
        Await("TrailSlots");
    }

    void Await(const std::string& scene) {
        ASSERT_TRUE(RunUntil([&] { return GetWorld().SceneName() == scene; }));
        // The name only tells that the scene is there; a second more lets it start up. Pausing may
        // still be barred after that, so tests that depend on it wait for canPause.
        Run(1);
    }
    void EnterMeadow() {
        GameController::LoadScene("TrailMeadow");
        Await("TrailMeadow");
    }
    static Kit::Game& TheGame() { return Kit::Game::Required(); }
    static GameSaver& Saver() { return GameSaver::Required(); }

    std::string folder;
};

TEST_F(Trails, DeathsUseUpTheRetriesAndThenReloadTheLevel) {
    EnterMeadow();
    // The Ref tells a respawn from a reload: it stays valid while the same player is put back, and
    // turns false when the scene that held him is unloaded.
    const Ref<Player> player = Level::Required().player();
    const auto isPlaying = [] { return LevelPauser::Required().canPause; };
    // With one retry the first death takes the count from 1 to 0 and respawns the player; the next
    // death finds none left and reloads the level.
    TheGame().SetRetries(1);

    LevelPauser::Required().Pause(true);
    player->Die();
    Run(1.2F);
    player->Die();  // The body falls into the abyss during the fade.
    ASSERT_TRUE(RunUntil(isPlaying));
    // Had the second Die counted as a death of its own, it would have found no retry left and led
    // to a reload instead of this respawn.
    EXPECT_EQ(TheGame().retries(), 0);
    EXPECT_TRUE(player->isAlive());

    // Asked for with false, a respawn goes through even at 0 retries and keeps the same player
    // object.
    LevelRespawner::Required().Respawn(false);
    ASSERT_TRUE(RunUntil(isPlaying));
    ASSERT_TRUE(player);

    player->Die();
    ASSERT_TRUE(RunUntil([&] { return !player; }));
    // The level is just being reloaded, so the request to pause must be refused; canPause comes
    // back once the new level runs.
    LevelPauser::Required().Pause(true);
    EXPECT_FALSE(LevelPauser::Required().paused());
    EXPECT_TRUE(RunUntil(isPlaying));
}

TEST_F(Trails, APauseHoldsThePlayersSounds) {
    EnterMeadow();
    ASSERT_TRUE(RunUntil([] { return LevelPauser::Required().canPause; }));
    AudioSource& voice = Level::Required().player().Object().Get<AudioSource>();
    voice.PlayOneShot(SoundClip("sounds/jump"));
    LevelPauser::Required().Pause(true);
    EXPECT_FALSE(voice.IsPlaying());
    LevelPauser::Required().Pause(false);
    // A one-shot is not started again by anyone, so playing here means that the pause held the
    // sound and did not stop it.
    EXPECT_TRUE(voice.IsPlaying());
}

TEST_F(Trails, TheRecordKeepsTheBestOfEachAndItsStarsAreNotShownAgain) {
    // Makes slot 3 the current one, which is why Consolidate writes to save_3.json below.
    TheGame().LoadState(3, GameData::Create());
    EnterMeadow();
    LevelScore& score = LevelScore::Required();
    score.CollectStar(1);
    // Time and coins are judged apart: of 55 s with 4 coins, 40 s with 2 and 70 s with 9, the
    // record keeps 40 s from the second round and 9 coins from the third.
    for (const auto& [time, coins] : {std::pair(55.0F, 4), {40.0F, 2}, {70.0F, 9}}) {
        score.time = time;
        score.SetCoins(coins);
        score.Consolidate();
    }
    // Compared as raw text, so the order of the members and the way numbers are written are fixed
    // by this test too.
    EXPECT_THAT(
        *ReadFileIfPresent(folder + "/save_3.json"),
        HasSubstr(R"({"retries":3,"levels":[{"locked":false,"coins":9,"time":40.0,"stars":[false,true,false]},)"));

    LevelFinisher::Required().Exit();
    Await("TrailLevels");
    EnterMeadow();
    EXPECT_TRUE(GetWorld().FindObject("Star0")->IsActiveSelf());
    // Star 1 is in the record and is not shown again, which leaves two of the three.
    EXPECT_EQ(GetWorld().FindAll<Kit::Star>().size(), 2U);
}

TEST_F(Trails, BothModesListAndDeleteSlots) {
    for (const auto mode : {GameSaver::Mode::JSON, GameSaver::Mode::Preferences}) {
        Saver().mode = mode;
        for (const int slot : {1, 2, 3}) Saver().Save({.retries = slot}, slot);
        Saver().Delete(2);
        std::vector<int> retries;
        for (const auto& data : Saver().LoadList()) retries.push_back(data ? data->retries : -1);
        // The list has an entry for each of the slots 0 to 4, empty ones included, so an index is
        // a slot number. Slots 0 and 4 were not written and 2 was deleted; -1 stands for these.
        EXPECT_THAT(retries, testing::ElementsAre(-1, 1, -1, 3, -1));
        Saver().Save({}, 0);  // The next mode must not see it.
    }
}

TEST_F(Trails, WhatIsNoSlotFileIsLeftAloneAndUnread) {
    const std::string pipe = folder + "/save_1.json";
    // Opening a pipe that has no writer blocks, so a loader that simply opened this path would
    // hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Valid, but far larger than any slot.
    ReplaceFile(folder + "/save_2.json", R"({"retries": 2})" + std::string(2 << 20, ' '));
    // This device has no end, so reading up to the end of the file would not finish.
    std::filesystem::create_symlink("/dev/zero", folder + "/save_3.json");
    for (const int slot : {1, 2, 3}) {
        EXPECT_FALSE(Saver().Load(slot)) << slot;
        EXPECT_THAT(TakeErrors(), HasSubstr(fmt::format("slot {}", slot)));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    // The JSON text is 14 bytes long and the blanks after it are 2 MiB; the size shows that the
    // refused file was not rewritten.
    EXPECT_EQ(std::filesystem::file_size(folder + "/save_2.json"), 14U + (2U << 20));
}

TEST_F(Trails, DamagedSlotsAreLeftAloneAndOddOnesAreMended) {
    // Text cut off in the middle, a wrong type at the top, and a number where the list of levels
    // belongs.
    for (const char* text : {"{\"retries\": 2, \"lev", "[]", R"({"levels": 7})"}) {
        ReplaceFile(folder + "/save_0.json", text);
        EXPECT_FALSE(Saver().Load(0));
        EXPECT_THAT(TakeErrors(), HasSubstr("slot 0"));
        // A refused slot stays byte for byte as it was, so a failed load does not destroy what may
        // still be rescued.
        EXPECT_EQ(ReadFileIfPresent(folder + "/save_0.json"), text);
    }

    // Stars are fitted to three a level: one is given in the first, four are cut to three in the
    // second and the third has none, 1 + 3 + 0 = 4. The unreadable creation date does not spoil
    // the slot.
    TheGame().LoadState(
        0, GameData::FromJson(
               R"({"createdAt": "soon", "levels": [{"stars": [true]}, {"stars": [true, true, true, true]}, {}]})"));
    EXPECT_EQ(TheGame().GetTotalStars(), 4);
    TheGame().LoadState(0, GameData::FromJson(R"({"levels": [{}]})"));
    EXPECT_EQ(TheGame().GetTotalStars(), 0) << "nothing is left of the slot before";

    // The folder does not exist, so Save must return false and report it.
    Shared<Application>().dataFolder = folder + "/missing";
    EXPECT_FALSE(Saver().Save({}, 0));
    EXPECT_THAT(TakeErrors(), HasSubstr("cannot be written"));
}

TEST_F(Trails, UnlockingSkipsStarLevelsAndDoesNotLeakIntoANewGame) {
    for (GameLevel& level : TheGame().levels) level.locked = level.startsLocked = true;
    TheGame().UnlockNextLevel();
    TheGame().UnlockLevelBySceneName("TrailDusk");
    EXPECT_FALSE(TheGame().levels[0].locked);
    EXPECT_TRUE(TheGame().levels[1].locked);
    // The unlocking changed `locked` in the running game but not startsLocked, and a new game must
    // start from the latter.
    EXPECT_TRUE(GameData::Create().levels[0].locked);
}

TEST_F(Trails, TheFocusIsKeptAndAListGlidesToItsItem) {
    Shared<UiSystem>().Select(nullptr);
    // One frame is enough for the menu to put the focus back after it was lost.
    Step();
    ASSERT_TRUE(Shared<UiSystem>().Selected());
    EXPECT_THAT(Shared<UiSystem>().Selected()->Path(), testing::EndsWith("Slot1/Empty/New"));

    GetContent().AddFile("list.json", R"({"template": "ui/scroll", "UIHorizontalAutoScroll": {},
                                          "with": {"horizontal": true, "size": 400, "items": {"repeat": 5, "Rect": {}}}})");
    SceneObject& list = Instantiate(Template("list"), {.parent = GetWorld().FindObject("Menu")});
    // Items count from 0, so item 3 of 5 lies at 3 / (5 - 1) = 0.75 of the way.
    list.Get<UIHorizontalAutoScroll>().currentChild = 3;
    list.Get<UIHorizontalAutoScroll>().Scroll();
    Run(0.3F);
    EXPECT_NEAR(list.Get<ScrollView>().NormalizedPosition(), 0.75F, 0.001F);
}

TEST(TrailFormats, TimesAreCutAndDatesFollowTheirPattern) {
    // 83.456 s is 1 minute, 23 seconds and 45.6 hundredths; rounding would show 46. In the next
    // case it would even carry over into a full minute.
    EXPECT_EQ(GameLevel::FormattedTime(83.456F), "1'23\"45");
    EXPECT_EQ(GameLevel::FormattedTime(59.999F), "0'59\"99");
    // Noon UTC is still the 15th in most time zones but already the 16th in those twelve or more
    // hours ahead, so both days are accepted. A single y gives the year without century or leading
    // zero.
    EXPECT_THAT(FormatDate(*DateTime::ParseIso("2005-03-15T12:00:07Z"), "MM/dd/y yyyy ss"),
                testing::MatchesRegex("03/1[56]/5 2005 07"));
}

}  // namespace
}  // namespace Cragspire
