/*
 * Runs Preferences against a real temporary folder: one instance sets and flushes values, and a
 * fresh one reads them back as the next launch would. Trouble comes in two ways: FailingDisk makes
 * the file calls of a write fail, or a test puts damage straight into preferences.json or its
 * .good copy. What a load refuses is expected beside it under a numbered .damaged name, with the
 * values taken from the other copy. QuestionsAreDamage adds a format with its own idea of damage,
 * so that single parts can be lost and mended. The last two tests use BackgroundWriter and
 * DataFolder by themselves.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/set_aside.h"

namespace Engine {
namespace {

/// A disk on which every call from the `failFrom`th on fails. It takes only a few bytes at a time.
class FailingDisk : public FileCalls {
public:
    // Compared with the running count of calls: 0 fails the first call and 3 lets three through.
    // Both numbers are atomic, so the calls may come from another thread than the test's.
    std::atomic<int> failFrom = 1'000'000;
    std::atomic<int> calls = 0;

    int Open(const std::string& path, int flags) override { return Fails() ? -1 : FileCalls::Open(path, flags); }
    // Takes at most 8 bytes, so a caller that doesn't go on after a short write would leave a cut
    // file. It also gives a write more steps at which to fail.
    long Write(int file, std::string_view bytes) override {
        return Fails() ? -1 : FileCalls::Write(file, bytes.substr(0, 8));
    }
    int Sync(int) override { return Fails() ? -1 : 0; }
    // Closes the real file before it reports a made-up failure, so that failing runs leak no
    // descriptors.
    int Close(int file) override { return FileCalls::Close(file) != 0 || Fails() ? -1 : 0; }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails() ? -1 : FileCalls::Rename(from, to);
    }

private:
    bool Fails() {
        // Set on calls that go through as well; it means something only after a call that returned
        // -1.
        errno = ENOSPC;
        return calls++ >= failFrom;
    }
};

class PreferencesTest : public testing::Test {
protected:
    // Saves through a disk that has not begun to fail, in an instance that is gone on return. A
    // failed ASSERT leaves this helper only, and the calling test goes on.
    void Store(std::string_view coins) {
        // Declared before the preferences that write through it, so that it is destroyed after
        // them.
        FailingDisk disk;
        Preferences preferences;
        preferences.Open(folder.Path(), disk);
        preferences.Set("coins", coins);
        ASSERT_TRUE(preferences.Flush());
    }

    std::string StoredCoins() {
        FailingDisk disk;
        Preferences preferences;
        preferences.Open(folder.Path(), disk);
        // "none" tells a lost value from a stored one.
        return preferences.Get("coins", "none");
    }

    TemporaryFolder folder;
    // Built from `folder`, so it must stay declared after it.
    std::string file = folder.Path() + "/preferences.json";
};

TEST_F(PreferencesTest, WhatWasSavedIsThereAtTheNextLaunchAndNothingElse) {
    // The value is itself JSON with escaped quotes, a letter outside ASCII and a line break, so it
    // survives only if saving and loading escape and unescape alike.
    const std::string awkward = "{\"a\":\"\\\"ç\\\"\"}\n";
    {
        Preferences preferences;
        preferences.Open(folder.Path());
        preferences.Set("text", awkward);
        preferences.Set("gone", "1");
        preferences.Delete("gone");
        preferences.Save();
        // Set after the last Save and dropped with the instance, so the next launch must not see
        // it.
        preferences.Set("unsaved", "1");
    }
    Preferences preferences;
    preferences.Open(folder.Path());
    EXPECT_EQ(preferences.All(), (Preferences::Values{{"text", awkward}}));
}

TEST_F(PreferencesTest, OneValueThatIsNotUtf8DoesNotSpoilTheFile) {
    {
        Preferences preferences;
        preferences.Open(folder.Path());
        preferences.Set("coins", "7");
        // Several kinds of malformed UTF-8, one of them cut off by the end of the string. What the
        // name reads as afterwards is left open; the test asks only that its neighbour survives.
        preferences.Set("name", "\xED\xA0\x80 \xE0\x80\x80 \xFF \xF0\x9F cut \xC3");
        preferences.Save();
    }
    EXPECT_EQ(StoredCoins(), "7");
}

// Fails the write at its first call, then at its second, and so on, until a run has fewer calls
// than the limit and goes through.
TEST_F(PreferencesTest, FailingAnyStepOfAWriteLeavesTheOldContentOrTheNew) {
    int step = 0;
    for (bool written = false; !written; ++step) {
        // Back to a known content, since a failed step may already have left "new" in place.
        Store("old");
        FailingDisk disk;
        disk.failFrom = step;
        {
            Preferences preferences;
            preferences.Open(folder.Path(), disk);
            preferences.Set("coins", "new");
            written = preferences.Flush();
        }
        const std::string coins = StoredCoins();
        // A failed flush may leave either value, as the failure can come after the new content is
        // in place. A flush that reports success must leave "new".
        EXPECT_TRUE(coins == "new" || (coins == "old" && !written)) << "step " << step << ": " << coins;
        // Nothing set aside means that the launch in StoredCoins met no half-written file.
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged-1")) << "step " << step;
    }
    // `step` ends one above the first limit that let the flush through. More than 8 shows that
    // failures at calls 0 to 7 were each really tried.
    EXPECT_GT(step, 8);
}

TEST_F(PreferencesTest, AFailedWriteGoesThroughOnceTheDiskHasRoom) {
    FailingDisk disk;
    disk.failFrom = 0;
    Preferences preferences;
    preferences.Open(folder.Path(), disk);
    EXPECT_FALSE(preferences.IsSaveFailing());
    preferences.Set("coins", "7");
    EXPECT_FALSE(preferences.Flush());
    EXPECT_TRUE(preferences.IsSaveFailing());
    // The count of calls so far is tiny beside this limit, so the disk works from here on. The
    // second Flush must write the pending value without a new Set.
    disk.failFrom = 1'000'000;
    EXPECT_TRUE(preferences.Flush());
    EXPECT_FALSE(preferences.IsSaveFailing());
    EXPECT_EQ(StoredCoins(), "7");
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndTheOtherCopyUsed) {
    Store("7");
    // When the .good copy's turn comes, "7" can only come from the main file, so the first round
    // must have put a sound main file back.
    for (const std::string& damaged : {file, file + ".good"}) {
        int number = 0;
        // An empty file, a text cut short, two valid JSON texts that are no object, and an object
        // whose value is no string.
        for (const char* damage : {"", "{\"coins\": \"9", "null", "[]", "{\"coins\": 9}"}) {
            ReplaceFile(damaged, damage);
            EXPECT_EQ(StoredCoins(), "7") << damaged << ": " << damage;
            EXPECT_EQ(ReadFileIfPresent(damaged + ".damaged-" + std::to_string(++number)), damage) << damaged;
        }
    }
}

// Reading any of these would go wrong: opening a pipe without a writer for reading blocks, and
// /dev/zero has no end.
TEST_F(PreferencesTest, WhatIsNotASmallRegularFileIsSetAsideUnreadAndTheOtherCopyUsed) {
    // Well-formed, with over 4 MiB of digits, so its size is the only ground for refusing it.
    const std::string huge = "{\"coins\":\"" + std::string(4 << 20, '9') + "\"}";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a save over the limit", [&] { ReplaceFile(file, huge); }},
    };
    int number = 0;
    for (const auto& [name, make] : cases) {
        Store("7");
        // The path must be free, because mkfifo and create_symlink fail on a name that is taken.
        std::filesystem::remove(file);
        make();
        EXPECT_EQ(StoredCoins(), "7") << name;
        // The left side of || runs first, so `number` goes up once for each case and the right
        // side sees the new value.
        EXPECT_TRUE(std::filesystem::is_symlink(file + ".damaged-" + std::to_string(++number)) ||
                    std::filesystem::exists(file + ".damaged-" + std::to_string(number)))
            << name;
        // file_size throws when there is no file, so this also shows that a small save stands at
        // the path again.
        EXPECT_LT(std::filesystem::file_size(file), 100) << name;
    }
}

TEST_F(PreferencesTest, SettingAsideKeepsEachDamageOnceAndOnlyTheNewestFew) {
    const auto setAside = [&](const std::string& damage) {
        ReplaceFile(file, damage);
        const std::string aside = SetFileAside(file);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(ReadFileIfPresent(aside), damage);
        return aside;
    };
    EXPECT_EQ(setAside("one"), file + ".damaged-1");
    // The same content again gets the name it already has and uses up no new number.
    EXPECT_EQ(setAside("one"), file + ".damaged-1");
    for (const char* damage : {"two", "three", "four", "five"}) setAside(damage);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        kept.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"preferences.json.damaged-3", "preferences.json.damaged-4",
                                              "preferences.json.damaged-5"}));
    // Numbering goes on from the newest, 5, although 1 and 2 are free again.
    EXPECT_EQ(setAside("six"), file + ".damaged-6");
}

/// Values that read unless they are "?", in preferences that cannot be used at all when "table" is "bad".
class QuestionsAreDamage final : public PreferenceFormat {
public:
    void Check(const Values& values) const override {
        if (values.contains("table") && values.at("table") == "bad") throw std::runtime_error("bad table");
    }
    // Goes by the keys of the reference: one that is absent from the values is missing, one that
    // is "?" there is unreadable. A key whose reference is "?" is skipped, as is one that the
    // values alone have.
    Losses Lost(const Values& values, const Values& reference) const override {
        Losses losses;
        for (const auto& [key, value] : reference) {
            if (value == "?") continue;
            if (!values.contains(key)) losses.missing.push_back(key);
            if (values.contains(key) && values.at(key) == "?") losses.unreadable.push_back(key);
        }
        return losses;
    }
    // Fills in just the keys that Lost would report. A value that reads stays, even where the
    // reference differs.
    void Mend(Values& values, const Values& reference) const override {
        for (const auto& [key, value] : reference) {
            if (value != "?" && (!values.contains(key) || values.at(key) == "?")) values[key] = value;
        }
    }
};

TEST_F(PreferencesTest, ThePartsThatTheNewestLostAreTakenFromTheGoodCopy) {
    const QuestionsAreDamage format;
    ReplaceFile(file, R"({"coins":"?","gems":"3","new":"1"})");
    ReplaceFile(file + ".good", R"({"coins":"7","gems":"2","tickets":"5","old":"?"})");
    Preferences preferences;
    preferences.Open(folder.Path(), FileCalls::System(), &format);
    // "coins" was unreadable and "tickets" missing, so both come from the copy. "gems" reads and
    // keeps the newer 3, and "old" is left out because the copy's own value is damaged.
    EXPECT_EQ(preferences.All(), (Preferences::Values{{"coins", "7"}, {"gems", "3"}, {"new", "1"}, {"tickets", "5"}}));
    EXPECT_EQ(ReadFileIfPresent(file + ".damaged-1"), R"({"coins":"?","gems":"3","new":"1"})");
    ASSERT_TRUE(preferences.Flush());
    EXPECT_EQ(ReadFileIfPresent(file + ".good"), ReadFileIfPresent(file));

    // A part that the copy holds damaged and the newest reads spoils the copy alone.
    ReplaceFile(file + ".good", R"({"coins":"?"})");
    Preferences again;
    again.Open(folder.Path(), FileCalls::System(), &format);
    EXPECT_EQ(again.Get("coins"), "7");
    EXPECT_EQ(ReadFileIfPresent(file + ".good.damaged-1"), R"({"coins":"?"})");
}

TEST_F(PreferencesTest, ATextThatDoesNotReadBackWholeIsAFailedWriteAndTheGoodCopyKeepsItsOwn) {
    const QuestionsAreDamage format;
    std::vector<std::string> errors;
    // Declared after `errors`, which it writes to, and before the preferences, so it still listens
    // while they are destroyed.
    const Log::Listener listener([&](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Error) errors.emplace_back(line);
    });
    Preferences preferences;
    preferences.Open(folder.Path(), FileCalls::System(), &format);
    preferences.Set("coins", "7");
    ASSERT_TRUE(preferences.Flush());
    for (const char* damage : {"?", "bad"}) {
        // Made a std::string so that the texts are compared and not the pointers. "coins" stays
        // "?" in the second round, when "table" makes Check throw as well.
        preferences.Set(damage == std::string("?") ? "coins" : "table", damage);
        EXPECT_FALSE(preferences.Flush()) << damage;
        EXPECT_TRUE(preferences.IsSaveFailing()) << damage;
        // Tried again, and told once.
        EXPECT_FALSE(preferences.Flush()) << damage;
        EXPECT_EQ(ReadFileIfPresent(file + ".good"), "{\"coins\":\"7\"}\n") << damage;
    }
    // Four flushes failed, two for each damage, and each damage was logged once.
    EXPECT_EQ(errors.size(), 2);
    preferences.Set("coins", "8");
    preferences.Delete("table");
    EXPECT_TRUE(preferences.Flush());
    EXPECT_FALSE(preferences.IsSaveFailing());
    EXPECT_EQ(ReadFileIfPresent(file + ".good"), "{\"coins\":\"8\"}\n");
}

TEST_F(PreferencesTest, WithNoCopyThatPassesTheNewestIsStillReadForItsOwnerToMend) {
    const QuestionsAreDamage format;
    ReplaceFile(file, R"({"table":"bad","coins":"7"})");
    Preferences preferences;
    preferences.Open(folder.Path(), FileCalls::System(), &format);
    EXPECT_EQ(preferences.Get("coins"), "7");
    EXPECT_EQ(preferences.Get("table"), "bad");
    // Nothing is written until the owner mends it.
    EXPECT_FALSE(std::filesystem::exists(file));
    preferences.Set("table", "mended");
    EXPECT_TRUE(preferences.Flush());
    // The keys come out sorted, whatever their order in the damaged file.
    EXPECT_EQ(ReadFileIfPresent(file + ".good"), R"({"coins":"7","table":"mended"})"
                                                 "\n");
}

/// Polls, since the writer's thread gives no sign: `done` must come true within the test's patience.
bool Eventually(const std::function<bool()>& done) {
    // Waits at least 30 seconds before giving up, and asks once more after the last sleep.
    for (int tries = 0; tries < 30'000 && !done(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

TEST(BackgroundWriterTest, RetriesUnaskedOnTheOwnersClockAndOffTheCallersThread) {
    // These outlive the writer, declared below them, whose thread uses them.
    std::atomic<int> tries = 0;
    std::atomic<bool> hasRoom = false;
    std::atomic<std::thread::id> storedOn;
    BackgroundWriter writer(
        [&](const std::string&) {
            ++tries;
            if (!hasRoom) throw std::runtime_error("the disk is full");
            storedOn = std::this_thread::get_id();
        },
        2.0);
    writer.Submit("text");
    // `tries` goes up at the start of a try, so the test also waits for the writing to end before
    // it asks about the failure.
    ASSERT_TRUE(Eventually([&] { return tries == 1 && !writer.IsWriting(); }));
    EXPECT_TRUE(writer.IsFailing());

    // The pause counts from the first tick after the failure, on the clock that the ticks bring.
    writer.Tick(100);
    writer.Tick(101.9);
    // A try that was asked for is under way, or done and counted.
    EXPECT_FALSE(writer.IsWriting());
    EXPECT_EQ(tries, 1);
    // The tick at 100 started the pause of 2, so 101.9 was too early and 102 is due.
    writer.Tick(102);
    ASSERT_TRUE(Eventually([&] { return tries == 2 && !writer.IsWriting(); }));

    hasRoom = true;
    // Starts the pause after the second failure, which ends at 105. Room on the disk does not
    // shorten it.
    writer.Tick(103);
    EXPECT_FALSE(writer.IsWriting());
    EXPECT_EQ(tries, 2);
    writer.Tick(105);
    ASSERT_TRUE(Eventually([&] { return !writer.IsFailing(); }));
    EXPECT_EQ(tries, 3);
    EXPECT_NE(storedOn.load(), std::this_thread::get_id());
}

TEST(DataFolderTest, OneCopyOfTheGameHasItAtATime) {
    const TemporaryFolder parent;
    const std::string path = parent.Path() + "/not/yet/there";
    {
        const DataFolder first(path);
        // The second claim comes from the same process, so the lock has to hold there too, and not
        // only between processes.
        EXPECT_THROW(DataFolder{path}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder{path});
}

}  // namespace
}  // namespace Engine
