#include "core/save/save_load_system.h"
#include "engine/base/date_time.h"
#include "engine/platform/life_cycle.h"
#include "engine/platform/preferences.h"
#include "tests/support/game_test.h"

namespace Cragspire::Save {
namespace {

using testing::HasSubstr;

class SaveStore : public GameTest {
protected:
    SaveLoadSystem& Open(const std::string& stored) {
        Prepare().Shared<Preferences>().Set("SaveKey", stored);
        _store.emplace().Construct();
        return *_store;
    }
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
    store.LateTick();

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
    for (const char* text : {"garbage", "null", "[1]", R"({"a":"1","b":2})"}) {
        EXPECT_THROW(format.Check({{"SaveKey", text}}), JsonError) << text;
        SaveLoadSystem& store = Open(text);
        EXPECT_TRUE(store.IsInit());
        EXPECT_EQ(store.Snapshot().Dump(), "{}");
        // The file that held it is kept by the preferences; no write carries it again.
        EXPECT_EQ(Stored(), "{}");
        EXPECT_EQ(Shared<Preferences>().All().size(), 1);
        EXPECT_NE(TakeErrors(), "");
    }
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
    store.Push();
    store.Push();
    Step(2);
    EXPECT_EQ(writes, 1);

    EnterBackground(GetWorld());
    game->Abandon();
    game.reset();
    Boot();
    EXPECT_EQ(Resolve<ISaveLoad>().Load<int>("writes"), 2);

    // A holder in the scene is asked before it dies.
    SceneObject& holder = GetWorld().CreateObject("Holder");
    Resolve<ISaveLoad>().OnWantToSave.Subscribe(holder, [this] { Resolve<ISaveLoad>().Save("live", true); });
    Boot();
    EXPECT_TRUE(Resolve<ISaveLoad>().Load<bool>("live"));
}

TEST(DateTimeText, ReadsZonesAndBothHalvesOfTheDayAndRefusesNonsense) {
    EXPECT_EQ(DateTime::ParseIso("2024-03-09T16:05:00+02:00"), DateTime{1709993100});
    EXPECT_EQ(DateTime::ParseIso("2024-03-09T14:05:00"), DateTime{1709993100});
    EXPECT_EQ(DateTime{1709993100}.DayOfWeek(), 6);
    for (const char* text : {"3/9/2024 2:05:00 PM", "12/31/1999 12:00:09 AM", "1/1/2030 12:30:00 PM"}) {
        EXPECT_EQ(DateTime::ParseUsText(text).value().ToUsText(), text);
    }
    for (const char* text : {"", "soon", "2024-02-30T00:00:00Z", "2024-03-09T14:05:00 sharp", "3/9/2024 14:05:00 PM"}) {
        EXPECT_FALSE(DateTime::ParseIso(text) || DateTime::ParseUsText(text)) << text;
    }
}

}  // namespace
}  // namespace Cragspire::Save
