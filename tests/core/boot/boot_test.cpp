/*
 * Drives the start of the game through simulated time and scripted services, then looks at the
 * scene reached, the values resolved and the errors logged. What the boot reads, such as
 * preferences, catalogue, scene files and provider answers, is put in place before Launch or
 * BootBare. After that a test moves the clock with Run or Step, because timers, fetches and scene
 * changes advance with it. Provider answers can be swapped halfway, which is how the remote value
 * tests go from offline to online.
 */
#include "tests/support/boot_test.h"

#include "core/boot/adaptive_performance.h"
#include "core/boot/scene_loader_with_condition.h"
#include "core/contracts/ad.h"
#include "core/contracts/save_load.h"
#include "core/remote_config/ab_components.h"
#include "core/remote_config/app_services_init.h"
#include "core/settings/global_settings.h"
#include "core/settings/sound_holder.h"
#include "engine/audio/audio_source.h"

namespace Cragspire {
namespace {

using namespace Services;
using testing::HasSubstr;

TEST_F(BootTest, TheBarCountsTheConditionsAndTheGateGivesUpOnALaggard) {
    Prepare().Shared<Preferences>().Set("age_group", "age_18");
    Shared<Preferences>().Set("ad_consent", "refused");
    AddScene("MainMenu");
    SetProviders(R"({"online": false, "calls": {"platform": {"fail": true}}})");
    Launch();
    // At 10.9 seconds five of seven conditions are met and the bar stands at 5/7. Half a second
    // later the menu is loaded although the services still report that they are not initialised,
    // so the gate gives up between 10.9 and 11.4 seconds.
    Run(10.9F);
    EXPECT_FLOAT_EQ(GetWorld().Find<Shop::SceneLoaderWithCondition>()->Completeness(), 5 / 7.0F);
    Run(0.5F);
    EXPECT_EQ(GetWorld().SceneName(), "MainMenu");
    EXPECT_FALSE(Resolve<AppServicesInit>().IsInit());
}

TEST_F(BootTest, ABadCatalogueEndsTheProgramWithFailure) {
    // Three ways to be bad: text that is not JSON, an object without the platform's list, and a
    // list that uses one id twice. Each round prepares and launches again.
    for (const char* catalogue : {"nonsense", "{}", R"({"Windows": [{"_id": "A"}, {"_id": "A"}]})"}) {
        Prepare().GetContent().AddFile("windows/catalogue.json", catalogue);
        Launch();
        Run(1.1F);
        EXPECT_EQ(GetWorld().ExitCode(), 1) << catalogue;
        EXPECT_THAT(TakeErrors(), HasSubstr("Failed to load wrapper: "));
    }
}

TEST_F(BootTest, TheMockSwitchReplacesAdsAndAnalyticsAndTheirConditions) {
    Content& content = Prepare().GetContent();
    std::string scene = content.ReadFile("scenes/Init.json");
    const std::string_view off = R"("_isMock": false)";
    // If the switch were missing from the scene text, find would return npos and replace would
    // throw, so the test cannot go on silently with the mock off.
    content.AddFile("scenes/Init.json", scene.replace(scene.find(off), off.size(), R"("_isMock": true)"));
    BootBare();
    EXPECT_EQ(Resolve<Container>().ResolveAll<Scene::ILoadCondition>().size(), 4U);

    Ad::IAd& ads = Resolve<Ad::IAd>();
    std::string calls;
    ads.OnAdComplete.Subscribe(GetWorld(), [&] { calls += " complete"; });
    ads.OnAdCompleteCommand.Subscribe(GetWorld(), [&] { calls += " command"; });
    ads.ShowAd(Ad::AdType::Interstitial, false, GetWorld(), [&] { calls += "callback"; });
    // No frame is stepped after ShowAd, so all three notices arrive before it returns, the
    // caller's own callback first.
    EXPECT_EQ(calls, "callback complete command");
    ads.SetBanner(false);
    EXPECT_FALSE(GetWorld().FindObject("MockAdBanner")->IsActiveSelf());
}

TEST_F(BootTest, RemoteValuesComeOnceOnlineAndAreNeverConverted) {
    BootBare(R"({"online": false, "remote": {"ABTesting": {"count": 2, "flag": true}, "InterstitialId": "other"}})");
    IRemoteTestData& values = Resolve<IRemoteTestData>();
    Run(4);
    EXPECT_EQ(Calls("remoteConfig.fetch"), 0);
    // The fallback 9 differs from the remote 2, so the result tells which of the two was used.
    EXPECT_EQ(values.GetData<int64_t>("count", 9), 9);
    EXPECT_EQ(Resolve<InterstitialIdTestData>().TestId(), "house/interstitial");

    SetProviders(R"({"online": true})");
    Run(7);
    EXPECT_EQ(Calls("remoteConfig.fetch"), 3);
    EXPECT_EQ(Resolve<InterstitialIdTestData>().TestId(), "other");
    EXPECT_EQ(values.GetData<int64_t>("count", 9), 2);
    // The flag is true only inside ABTesting. Asked for at the top level it is absent, and the
    // caller's default comes back.
    EXPECT_FALSE(Resolve<IRemoteData>().GetData("flag", false));
    // A count of 2 is not taken as true: the wrong type gives the default and logs an error that
    // names the key.
    EXPECT_FALSE(values.GetData("count", false));
    EXPECT_THAT(TakeErrors(), HasSubstr("count"));
}

TEST_F(BootTest, AbComponentsUseTheirDefaultsUntilTheValuesArrive) {
    BootBare(R"({"online": false, "remote": {"ABTesting": {"on": true, "off": false, "kind": 2}}})");
    // The third row keeps its starting state although its key turns true, and the fourth names a
    // key that the remote data lacks, so the arrival of the values changes neither.
    const struct {
        const char* fields;
        bool before;
        bool after;
    } cases[] = {
        {R"("_testKey": "on", "_enableOnTrue": true)", false, true},
        {R"("_testKey": "off")", true, false},
        {R"("_testKey": "on", "_enableOnTrue": true, "_momentumCheck": true)", false, false},
        {R"("_testKey": "absent", "_enableOnTrue": true, "_saveDefaultState": true)", true, true},
    };
    std::vector<SceneObject*> objects;
    for (const auto& test : cases) {
        objects.push_back(
            &Make(fmt::format(R"({{"AbObjectEnabler": {{"_enableOnAndroid": true, {}}}}})", test.fields)));
        EXPECT_EQ(objects.back()->IsActiveSelf(), test.before) << test.fields;
    }
    GetContent().AddFile("one.json", "{}");
    GetContent().AddFile("two.json", "{}");
    auto& spawner = Make(R"({"AbObjectSpawner": {"_testKey": "kind", "_spawnOnConstruct": true,
        "_valueTransforms": [{"Value": 1, "SpawnObject": "one"}, {"Value": 2, "SpawnObject": "two"}]}})")
                        .Get<AbObjectSpawner>();
    EXPECT_EQ(spawner.SpawnedObject()->Name(), "one");
    const std::string lists =
        R"({"AbPlatformEnabler": {"_testKey": "on", "_androidTransforms": {"ATransforms": ["A"], "BTransforms": ["B"]}},
        "children": [{"name": "A", "active": false}, {"name": "B", "active": false}]})";
    EXPECT_TRUE(Make(lists).FindChild("A")->IsActiveSelf());

    SetProviders(R"({"online": true})");
    Run(3.5F);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->IsActiveSelf(), cases[i].after) << cases[i].fields;
    spawner.Spawn();
    Step();
    EXPECT_EQ(spawner.SpawnedObject()->Name(), "two");
    // One child, not two: the second spawn replaces the first object instead of adding to it.
    EXPECT_EQ(spawner.Object().ChildCount(), 1U);
    EXPECT_TRUE(Make(lists).FindChild("B")->IsActiveSelf());
    Make(R"({"AbTest": {}})");
    // The whole text is compared, so an error logged by any earlier step of this test would fail
    // here too.
    EXPECT_EQ(TakeErrors(), "True\n");
}

TEST_F(BootTest, TheFrameRateIsJudgedEveryFiveSeconds) {
    BootBare();
    std::string verdicts;
    auto& performance = Resolve<Performance::AdaptivePerformance>();
    performance.OnResourcesIncreased.Subscribe(GetWorld(), [&] { verdicts += '+'; });
    performance.OnResourcesDecreased.Subscribe(GetWorld(), [&] { verdicts += '-'; });
    // Each rate fills five simulated seconds: 300 steps at 60, 125 at 25 and 75 at 15. Three
    // periods give only two verdicts, an increase and then a decrease.
    for (const int rate : {60, 25, 15}) {
        for (int frame = 0; frame < rate * 5; ++frame) GetWorld().Step(1.0F / static_cast<float>(rate));
    }
    EXPECT_EQ(verdicts, "+-");
}

TEST_F(BootTest, SoundsFollowTheirVolumeEvenAfterBeingOffAndPositionalOnesCleanUp) {
    using Settings::GlobalSettings;
    using Settings::SoundHolder;
    BootBare();
    SceneObject& music =
        Make(R"({"template": "boot/music", "AudioListener": {}, "ListenerSetter": {"_audioListener": "."}})");
    // Change passes on just the key, so the volume must be saved before it is announced.
    const auto set = [this](const std::string& key, float volume) {
        Resolve<Save::ISaveLoad>().Save(key, volume);
        GlobalSettings::Change(key);
    };
    // The music is inactive while its volume changes and misses the announcement, so it has to
    // pick up the stored 0.5 when it is enabled again.
    music.SetActive(false);
    set("music_volume", 0.5F);
    music.SetActive(true);
    EXPECT_EQ(music.Get<AudioSource>().volume, 0.5F);
    set("music_volume", 0.25F);
    set("sound_volume", 0.75F);
    EXPECT_EQ(music.Get<AudioSource>().volume, 0.25F);
    EXPECT_EQ(SoundHolder::SoundSource()->volume, 0.75F);
    GlobalSettings::Mute(true);
    EXPECT_TRUE(music.Get<AudioSource>().mute);
    EXPECT_FALSE(music.Get<AudioListener>().IsEnabled());

    SoundHolder::PlayOneShotDistance({1, 2, 3}, SoundClip("sounds/click"));
    SoundHolder::PlayOneShotDistanceLooped(music, SoundClip("sounds/click"), 2);
    // The reference turns false once the object is destroyed, which is how the clean-up is seen
    // below.
    const Ref<SceneObject> once = GetWorld().FindObject("Sound");
    EXPECT_EQ(once->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(once->Get<AudioSource>().volume, 0.75F);
    Run(1.9F);
    EXPECT_FALSE(once);
    EXPECT_TRUE(music.FindChild("Sound")->Get<AudioSource>().IsPlaying());
    // Now 2.1 seconds have passed, beyond the 2 given to the looped sound, and its object is gone
    // from under the music.
    Run(0.2F);
    EXPECT_EQ(music.ChildCount(), 0U);
}

TEST_F(BootTest, AStartInALevelBootsAndGoesOnFromTheMenu) {
    Prepare().Shared<Preferences>().Set("age_group", "age_18");
    Shared<Preferences>().Set("ad_consent", "granted");
    game->StartIn("lvl1");
    EXPECT_EQ(GetWorld().SceneName(), "Init");
    // The two waits run in this order to show that the level is entered through the menu and not
    // straight from Init.
    ASSERT_TRUE(RunUntil([this] { return GetWorld().SceneName() == "MainMenu"; }));
    EXPECT_TRUE(RunUntil([this] { return GetWorld().SceneName() == "lvl1"; }));
}

}  // namespace
}  // namespace Cragspire
