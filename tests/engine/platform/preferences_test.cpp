#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/platform/background_writer.h"
#include "engine/platform/data_folder.h"

namespace Engine {
namespace {

/// A disk on which every call from the `failFrom`th on fails. It takes only a few bytes at a time.
class FailingDisk : public FileCalls {
public:
    std::atomic<int> failFrom = 1'000'000;
    std::atomic<int> calls = 0;

    int Open(const std::string& path, int flags) override { return Fails() ? -1 : FileCalls::Open(path, flags); }
    long Write(int file, std::string_view bytes) override {
        return Fails() ? -1 : FileCalls::Write(file, bytes.substr(0, 8));
    }
    int Sync(int) override { return Fails() ? -1 : 0; }
    int Close(int file) override { return FileCalls::Close(file) != 0 || Fails() ? -1 : 0; }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails() ? -1 : FileCalls::Rename(from, to);
    }

private:
    bool Fails() {
        errno = ENOSPC;
        return calls++ >= failFrom;
    }
};

class PreferencesTest : public testing::Test {
protected:
    void Store(std::string_view coins) {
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
        return preferences.Get("coins", "none");
    }

    TemporaryFolder folder;
    std::string file = folder.Path() + "/preferences.json";
};

TEST_F(PreferencesTest, WhatWasSavedIsThereAtTheNextLaunchAndNothingElse) {
    const std::string awkward = "{\"a\":\"\\\"ç\\\"\"}\n";
    {
        Preferences preferences;
        preferences.Open(folder.Path());
        preferences.Set("text", awkward);
        preferences.Set("gone", "1");
        preferences.Delete("gone");
        preferences.Save();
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
        preferences.Set("name", "\xED\xA0\x80 \xE0\x80\x80 \xFF \xF0\x9F cut \xC3");
        preferences.Save();
    }
    EXPECT_EQ(StoredCoins(), "7");
}

TEST_F(PreferencesTest, FailingAnyStepOfAWriteLeavesTheOldContentOrTheNew) {
    int step = 0;
    for (bool written = false; !written; ++step) {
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
        EXPECT_TRUE(coins == "new" || (coins == "old" && !written)) << "step " << step << ": " << coins;
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged-1")) << "step " << step;
    }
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
    disk.failFrom = 1'000'000;
    EXPECT_TRUE(preferences.Flush());
    EXPECT_FALSE(preferences.IsSaveFailing());
    EXPECT_EQ(StoredCoins(), "7");
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndTheOtherCopyUsed) {
    Store("7");
    for (const std::string& damaged : {file, file + ".good"}) {
        int number = 0;
        for (const char* damage : {"", "{\"coins\": \"9", "null", "[]", "{\"coins\": 9}"}) {
            ReplaceFile(damaged, damage);
            EXPECT_EQ(StoredCoins(), "7") << damaged << ": " << damage;
            EXPECT_EQ(ReadFileIfPresent(damaged + ".damaged-" + std::to_string(++number)), damage) << damaged;
        }
    }
}

TEST_F(PreferencesTest, TheGoodCopyOnlyEverHoldsATextThatPassesTheCheck) {
    const Preferences::Check refuseBad = [](const Preferences::Values& values) {
        if (values.contains("coins") && values.at("coins") == "bad") throw std::runtime_error("bad coins");
    };
    const auto open = [&](Preferences& preferences) {
        preferences.Open(folder.Path(), FileCalls::System(), refuseBad);
    };
    {
        Preferences preferences;
        open(preferences);
        preferences.Set("coins", "7");
        ASSERT_TRUE(preferences.Flush());
        preferences.Set("coins", "bad");
        ASSERT_TRUE(preferences.Flush());
    }
    EXPECT_EQ(ReadFileIfPresent(file + ".good"), "{\"coins\":\"7\"}\n");
    {
        Preferences preferences;
        open(preferences);
        EXPECT_EQ(preferences.Get("coins"), "7");
        EXPECT_EQ(ReadFileIfPresent(file + ".damaged-1"), "{\"coins\":\"bad\"}\n");
        preferences.Set("coins", "bad");
        ASSERT_TRUE(preferences.Flush());
    }
    // With no copy that passes, the newest is still read, for its owner to deal with.
    std::filesystem::remove(file + ".good");
    Preferences preferences;
    open(preferences);
    EXPECT_EQ(preferences.Get("coins"), "bad");
}

/// Polls, since the writer's thread gives no sign: `done` must come true within the test's patience.
bool Eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < 30'000 && !done(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

TEST(BackgroundWriterTest, RetriesUnaskedOnTheOwnersClockAndOffTheCallersThread) {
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
    ASSERT_TRUE(Eventually([&] { return tries == 1 && !writer.IsWriting(); }));
    EXPECT_TRUE(writer.IsFailing());

    // The pause counts from the first tick after the failure, on the clock that the ticks bring.
    writer.Tick(100);
    writer.Tick(101.9);
    // A try that was asked for is under way, or done and counted.
    EXPECT_FALSE(writer.IsWriting());
    EXPECT_EQ(tries, 1);
    writer.Tick(102);
    ASSERT_TRUE(Eventually([&] { return tries == 2 && !writer.IsWriting(); }));

    hasRoom = true;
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
        EXPECT_THROW(DataFolder{path}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder{path});
}

}  // namespace
}  // namespace Engine
