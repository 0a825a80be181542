/*
 * Checks how saved values travel from typed calls through a table of texts into the preferences
 * and back. The table is one JSON object stored under SaveKey, and each of its values is itself
 * JSON kept as a string, so one damaged value need not spoil its neighbours. Most store tests
 * build the system by hand on prepared text, while the test of write timing boots whole games on a
 * data folder. The rest cover comparing and mending copies of the table, and the date formats.
 */
#include "core/save/save_load_system.h"
#include "engine/base/date_time.h"
#include "engine/platform/life_cycle.h"
#include "engine/platform/preferences.h"
#include "tests/support/game_test.h"
#include "tools/drive/allocation_counter.h"

namespace Cragspire::Save {
namespace {

using testing::HasSubstr;

class SaveStore : public GameTest {
protected:
    // The text must be in the preferences before Construct, which reads it. Each call destroys the
    // previous store, so a reference from an earlier call must not be used afterwards.
    SaveLoadSystem& Open(const std::string& stored) {
        Prepare().Shared<Preferences>().Set("SaveKey", stored);
        _store.emplace().Construct();
        return *_store;
    }
    // Reads the raw preference, past the store, so that tests see the exact text written.
    static std::string Stored(const char* key = "SaveKey") { return Shared<Preferences>().Get(key); }

private:
    std::optional<SaveLoadSystem> _store;
};

TEST_F(SaveStore, WritesEveryTypeInTheStoredFormatAndKeepsTheOrderOfKeys) {
    enum class Trial { None, Active, Done };
    SaveLoadSystem& store = Open(R"({"old":"1","broken":"{oops"})");
    store.Save("flag", true);
    store.Save("speed", 0.65F);
    store.Save("volume", 1.0F);
    store.Save("name", "a\"b");
    store.Save("trial", Trial::Done);
    store.Save("list", std::vector{1, 2});
    store.Save("when", DateTime{1709993100.25});
    store.Save("old", 2);
    store.Push();
    // Push merely asks for a write; LateTick carries it out, and is called by hand because no
    // frames run here.
    store.LateTick();

    // Every value is encoded twice: a"b becomes the JSON text "a\"b", whose quotes and backslash
    // are escaped again inside the table. The key old keeps its first place although it was saved
    // last, and the unreadable broken is written back untouched.
    EXPECT_EQ(Stored(),
              R"({"old":"2","broken":"{oops","flag":"true","speed":"0.65","volume":"1.0","name":"\"a\\\"b\"",)"
              R"("trial":"2","list":"[1,2]","when":"\"2024-03-09T14:05:00.25Z\""})");
    SaveLoadSystem& again = Open(Stored());
    EXPECT_EQ(again.Load<float>("speed"), 0.65F);
    EXPECT_EQ(again.Load<std::string>("name"), "a\"b");
    EXPECT_EQ(again.Load<Trial>("trial"), Trial::Done);
    EXPECT_EQ(again.Load<std::vector<int>>("list"), (std::vector{1, 2}));
    EXPECT_EQ(again.Load<DateTime>("when").seconds, 1709993100.25);
}

TEST_F(SaveStore, AnUnreadableValueIsLoggedAndAMissingOneIsNot) {
    SaveLoadSystem& store = Open(R"({"fraction":"0.5","broken":"{oops"})");
    // Starts at 7 to show that a failed load resets the output to 0 and does not leave it alone.
    int value = 7;
    EXPECT_FALSE(store.TryLoad("missing", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(TakeErrors(), "");
    // Some read their value every frame: once a key is enough.
    for (const std::string key : {"fraction", "broken"}) {
        EXPECT_FALSE(store.TryLoad(key, value));
        EXPECT_FALSE(store.TryLoad(key, value));
        const std::string errors = TakeErrors();
        EXPECT_THAT(errors, HasSubstr("Failed to load " + key + ": "));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
    EXPECT_TRUE(MockSave().TryLoad("anything", value));
}

TEST_F(SaveStore, ADamagedTableIsRefusedAsAWholeCopyAndTheStoreStartsEmpty) {
    const PreferenceFormat& format = StoredTableFormat::Instance();
    // One unreadable value spoils that key alone.
    EXPECT_NO_THROW(format.Check({{"SaveKey", R"({"a":"{oops"})"}, {"other", "[["}}));
    EXPECT_NO_THROW(format.Check({{"SaveKey", ""}}));
    // The root must be an object and each of its values a string. The last text is valid JSON but
    // fails because b holds a bare number.
    for (const char* text : {"garbage", "null", "[1]", R"({"a":"1","b":2})"}) {
        EXPECT_THROW(format.Check({{"SaveKey", text}}), JsonError) << text;
        SaveLoadSystem& store = Open(text);
        EXPECT_TRUE(store.IsInit());
        // Nothing was pushed, so the empty table checked next was written while the store was
        // being constructed.
        EXPECT_EQ(store.Snapshot().Dump(), "{}");
        // The file that held it is kept by the preferences; no write carries it again.
        EXPECT_EQ(Stored(), "{}");
        EXPECT_EQ(Shared<Preferences>().All().size(), 1);
        EXPECT_NE(TakeErrors(), "");
    }
}

TEST_F(SaveStore, AValueThatFailedToLoadCostsNothingWhenAskedForAgainUntilItIsSaved) {
    SaveLoadSystem& store = Open(R"({"fraction":"0.5","broken":"{oops","word":"\"five\""})");
    int value = 0;
    for (const char* key : {"fraction", "broken", "word"}) {
        // The first failure may parse and log, so it stays outside the count. Results are gathered
        // in a flag to keep the test's own checks out of the measured stretch.
        EXPECT_FALSE(store.TryLoad(key, value));
        const size_t before = Drive::AllocationCount();
        bool loaded = false;
        for (int frame = 0; frame < 10; ++frame) loaded |= store.TryLoad(key, value);
        EXPECT_EQ(Drive::AllocationCount() - before, 0) << key;
        EXPECT_FALSE(loaded) << key;
    }
    // The failure was remembered for int alone: the same key still loads as a string. Saving a new
    // value likewise makes fraction readable again.
    EXPECT_EQ(store.Load<std::string>("word"), "five");
    store.Save("fraction", 2);
    EXPECT_EQ(store.Load<int>("fraction"), 2);
    EXPECT_EQ(std::ranges::count(TakeErrors(), '\n'), 3);
}

TEST(StoredTable, TheCopyCheckTellsWhichValuesTheOtherCopyCouldReadAndMendsThem) {
    struct Case {
        const char* what;
        const char* table;
        const char* reference;
        std::vector<std::string> missing, unreadable;
        const char* mended;
    };
    // A loss is reported just where the reference holds something readable. In the first row w is
    // taken from the reference, while a keeps its own 1 and not the older 0. A table that cannot
    // be read at all counts as the loss of SaveKey and is replaced whole.
    const Case cases[] = {
        {"a damaged value", R"({"a":"1","w":"{2x"})", R"({"w":"{}","a":"0"})", {}, {"w"}, R"({"a":"1","w":"{}"})"},
        {"a misspelt key",
         R"({"lvl1Prggress":"3"})",
         R"({"lvl1Progress":"2"})",
         {"lvl1Progress"},
         {},
         R"({"lvl1Prggress":"3","lvl1Progress":"2"})"},
        {"a damaged table", "garbage", R"({"a":"1"})", {}, {"SaveKey"}, R"({"a":"1"})"},
        {"damaged in both", R"({"w":"{2x"})", R"({"w":"{3x"})", {}, {}, R"({"w":"{2x"})"},
        {"a damaged reference", R"({"a":"1"})", "garbage", {}, {}, R"({"a":"1"})"},
        {"newer keys", R"({"a":"1","b":"2"})", R"({"a":"0"})", {}, {}, R"({"a":"1","b":"2"})"},
    };
    const PreferenceFormat& format = StoredTableFormat::Instance();
    for (const Case& row : cases) {
        Preferences::Values values{{"SaveKey", row.table}, {"other", "kept"}};
        const Preferences::Values reference{{"SaveKey", row.reference}};
        const PreferenceFormat::Losses losses = format.Lost(values, reference);
        EXPECT_EQ(losses.missing, row.missing) << row.what;
        EXPECT_EQ(losses.unreadable, row.unreadable) << row.what;
        format.Mend(values, reference);
        EXPECT_EQ(values, (Preferences::Values{{"SaveKey", row.mended}, {"other", "kept"}})) << row.what;
    }
    EXPECT_EQ(format.Lost({}, {{"SaveKey", R"({"a":"1"})"}}).missing, std::vector<std::string>{"SaveKey"});
}

TEST_F(SaveStore, WritesOnceAFrameOnRequestAndAtOnceWhenNoFrameWillFollow) {
    UseDataFolder();
    Boot();
    ISaveLoad& store = Resolve<ISaveLoad>();
    int writes = 0;
    store.OnWantToSave.Subscribe(GetWorld(), [&] { store.Save("writes", ++writes); });

    store.Save("unpushed", 1);
    Step(2);
    EXPECT_EQ(writes, 0);
    // Two requests before the same frame lead to one round of OnWantToSave and one write.
    store.Push();
    store.Push();
    Step(2);
    EXPECT_EQ(writes, 1);

    // No frame follows, so the write has to happen inside this call. Finding 2 after the next boot
    // proves it; 1 would mean that only the earlier write had reached the folder.
    EnterBackground(GetWorld());
    game->Abandon();
    game.reset();
    Boot();
    EXPECT_EQ(Resolve<ISaveLoad>().Load<int>("writes"), 2);

    // A holder in the scene is asked before it dies.
    SceneObject& holder = GetWorld().CreateObject("Holder");
    // The subscription lives as long as the holder. Were the scene torn down before subscribers
    // are asked, the next Boot would find no value for live.
    Resolve<ISaveLoad>().OnWantToSave.Subscribe(holder, [this] { Resolve<ISaveLoad>().Save("live", true); });
    Boot();
    EXPECT_TRUE(Resolve<ISaveLoad>().Load<bool>("live"));
}

TEST(DateTimeText, ReadsZonesAndBothHalvesOfTheDayAndRefusesNonsense) {
    // 16:05 at two hours ahead is 14:05 UTC, and a text without a zone is read as UTC too. The day
    // number 6 is a Saturday, counted from Sunday as 0.
    EXPECT_EQ(DateTime::ParseIso("2024-03-09T16:05:00+02:00"), DateTime{1709993100});
    EXPECT_EQ(DateTime::ParseIso("2024-03-09T14:05:00"), DateTime{1709993100});
    EXPECT_EQ(DateTime{1709993100}.DayOfWeek(), 6);
    for (const char* text : {"3/9/2024 2:05:00 PM", "12/31/1999 12:00:09 AM", "1/1/2030 12:30:00 PM"}) {
        EXPECT_EQ(DateTime::ParseUsText(text).value().ToUsText(), text);
    }
    // Both parsers must refuse each text: 30 February does not exist, trailing words are not
    // ignored, and hour 14 cannot go with PM.
    for (const char* text : {"", "soon", "2024-02-30T00:00:00Z", "2024-03-09T14:05:00 sharp", "3/9/2024 14:05:00 PM"}) {
        EXPECT_FALSE(DateTime::ParseIso(text) || DateTime::ParseUsText(text)) << text;
    }
}

}  // namespace
}  // namespace Cragspire::Save
