/*
 * Covers what the game puts before the player outside of play: the request for a rating, the
 * system pop-up behind its link, the fit of prompts and ads in all languages, and the log view for
 * testers. The rating tests boot again and again over one data folder while the wall clock is
 * moved on, so the saved date of the last ask carries from one boot to the next. The others build
 * a single prompt or view and look at its text or effect.
 */
#include "core/contracts/save_load.h"
#include "engine/base/date_time.h"
#include "engine/ui/inspection.h"
#include "engine/ui/localization.h"
#include "services/providers/house_ad.h"
#include "services/qa/qa_log.h"
#include "services/rate_us/rate_us_widgets.h"
#include "tests/support/boot_test.h"

namespace Cragspire {
namespace {

using namespace Feedback::RateUs;

class RateUsTest : public BootTest {
protected:
    /// Opens an end window, taps its button twice and tells whether that offered a rating.
    bool IsOfferedAndAsk() {
        SceneObject& window = Make(
            R"({"RateUsEnabler": {"_rateUsTransform": "Rate"}, "Button": {}, "RateUsButton": {"_button": "."}, "children": [{"name": "Rate"}]})");
        window.Get<Button>().Click();
        // A second request straight after the click. The launch count below must still be one.
        BaseRateUsMarkCaller::OnCheckRateUs().Raise();
        Run(0.2F);
        EXPECT_FALSE(Resolve<IRateUsRequest>().IsAvailable());
        const bool isOffered = window.FindChild("Rate")->IsActiveSelf();
        // Expects one launch and not a running total, so this helper fits one call per boot.
        EXPECT_EQ(Calls("review.launch"), isOffered ? 1 : 0);
        return isOffered;
    }
};

TEST_F(RateUsTest, AsksOnceInItsPeriodAndSpendsNoAskWithoutAReview) {
    UseDataFolder();
    BootBare(R"({"calls": {"review": {"fail": true}}})");
    EXPECT_FALSE(IsOfferedAndAsk());
    // With the review failing nothing was shown, so no date is saved and the waiting period does
    // not begin.
    EXPECT_EQ(Resolve<Save::ISaveLoad>().Load<std::string>("LastRateUsCall"), "");
    // A date that cannot be read must count as no date, which the first round below proves by
    // offering a rating.
    Resolve<Save::ISaveLoad>().Save("LastRateUsCall", "not a date");

    // The days add up: asked at 0, refused at 2.9, asked again at 2.9 + 0.2 = 3.1. The refusal in
    // between does not begin a new period, or the last round would fail.
    for (const auto& [daysLater, isOffered] : {std::pair{0.0, true}, {2.9, false}, {0.2, true}}) {
        // The game is closed before the clock moves, so the days pass between two sessions.
        Quit();
        wallStart += daysLater * DateTime::Day;
        BootBare();
        EXPECT_EQ(IsOfferedAndAsk(), isOffered) << daysLater;
    }
    GetWorld().FindObject("Review/Frame/Content/Star4")->Get<Button>().Click();
    Step();
    EXPECT_EQ(GetWorld().FindObject("Review"), nullptr);
}

TEST_F(RateUsTest, OnlyAnOkFromTheSystemsPopUpOpensTheLink) {
    Prepare();
    // The zero comes last, as it is the one result that opens the link. 0x merely begins with a
    // zero, and 65536 has 16 low bits of zero, so a parser that stops early or cuts the number
    // down would take them for it.
    for (const char* result : {"3", "", "0x", "65536", "0"}) {
        // Checked before each result, so it judges the ones already handed in.
        EXPECT_THAT(openedUrls, testing::IsEmpty());
        AndroidRateUsPopUp& receiver = AndroidRateUsPopUp::Create();
        receiver.SetLink("https://example.org/");
        receiver.OnRatePopUpCallBack(result);
    }
    Step();
    EXPECT_THAT(openedUrls, testing::ElementsAre("https://example.org/"));
    // One step later all five receivers are gone, whatever their result was.
    EXPECT_EQ(GetWorld().FindObject("AndroidRateUsPopUp"), nullptr);
}

TEST_F(BootTest, EveryPromptAndAdFitsInEveryLanguage) {
    Prepare().Shared<InputState>().SetScreen({1024, 768});
    for (const char* id : {"age_gate", "consent", "review", "ad_card", "banner", "rectangle"}) {
        SceneObject& prompt = Instantiate(Template(std::string("services/") + id));
        // Switching a prompt off and on moves a house ad to its next pitch. A prompt without
        // pitches looks the same each time and leaves the loop after one pass.
        for (int pitch = 0; pitch < 5; ++pitch) {
            prompt.SetActive(false);
            prompt.SetActive(true);
            for (const Screen screen : {Screen{1024, 768}, Screen{1920, 1080}, Screen{2520, 1080}}) {
                Shared<InputState>().SetScreen(screen);
                for (const std::string_view language : Localization::Languages) {
                    Shared<Localization>().SetLanguage(language);
                    for (const UiItem& item : InspectUi())
                        EXPECT_FALSE(item.overflows) << item.path << " at " << screen.width << ": " << item.text;
                }
            }
            if (!prompt.Find<Services::HousePitchView>()) break;
        }
        // Hidden before the next one is made, so that the inspection does not report two prompts
        // at once.
        prompt.SetActive(false);
    }
}

TEST_F(BootTest, TheQaLogIsRefreshedOnceASecondAndTrimmedAtItsLimit) {
    BootBare(R"({"online": false})");
    const Text& view = Make(R"({"Text": {}, "QALog": {"logText": ".", "maxLines": 2}})").Get<Text>();
    Log::Warning("one");
    Step(2);
    // These come within the second that began with the last refresh, so the view still shows the
    // first line alone.
    for (const char* line : {"two", "three", "four"}) Log::Warning("{}", line);
    Step(2);
    EXPECT_THAT(view.GetText(), testing::MatchesRegex("..:..:.. .WRN. one\n"));
    Run(1);
    // Four lines against a limit of two: the trim mark takes one of the two places and the newest
    // line the other.
    EXPECT_THAT(view.GetText(), testing::MatchesRegex(".trimmed.\n..:..:.. .WRN. four\n"));
}

}  // namespace
}  // namespace Cragspire
