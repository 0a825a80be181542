/*
 * Adds commands that watch, close or request an ad, and a report on ads, to the command table.
 * Watching and closing both run frames until a card exists and then until that same card is gone.
 * The report gathers the state of the services, the local back end's call counts and the events
 * recorded in a file.
 */
#include <sstream>

#include "core/contracts/ad.h"
#include "core/contracts/reward_timer.h"
#include "engine/platform/files.h"
#include "engine/ui/inspection.h"
#include "services/providers/house_ad.h"
#include "services/providers/local_back_end.h"
#include "tools/drive/boot_commands.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

using Cragspire::Ad::IAd;
using Cragspire::Services::HouseAdCard;
using Engine::Json;

/// An ad comes up a frame or two after it is asked for.
Engine::Ref<HouseAdCard> AwaitAd(Session& session) {
    session.RunUntil([&] { return session.GetWorld().Find<HouseAdCard>() != nullptr; }, 0.5F, "ad");
    return session.GetWorld().Find<HouseAdCard>();
}

// Waits on the card it was given instead of searching the world again, so that another card coming
// up would not prolong the wait.
void AwaitEndOf(Session& session, const Engine::Ref<HouseAdCard>& card) {
    session.RunUntil([&] { return !card; }, Session::UsualLimit, "end of the ad");
    session.Run(0.1F);  // The reward arrives, and the next ad loads.
}

// Tallies by service, then by event: two lines with service "a" and event "x" give {"a": {"x":
// 2}}. A file that is not there reads as empty text and adds no services.
Json CountRecordedEvents(const Session& session) {
    std::map<std::string, std::map<std::string, int>> counts;
    std::istringstream lines(Engine::ReadFileIfPresent(session.DataPath() + "/analytics.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const Json record = Json::Parse(line);
        ++counts[record.Find("service")->AsString()][record.Find("event")->AsString()];
    }
    Json services = Json::Object();
    for (const auto& [service, events] : counts) {
        Json byName;
        for (const auto& [event, count] : events) byName.Set(event, count);
        services.Set(service, std::move(byName));
    }
    return services;
}

void AddAdState(Session& session, Json& state) {
    // Either service may be absent; the report then says not ready, or a cooldown of 0. A timer
    // below zero also reports 0.
    const auto* ads = FindService<IAd>(session);
    const auto* timer = FindService<Cragspire::Ad::IRewardTimer>(session);
    state.Set("ad", Json::Object{{"showing", session.GetWorld().Find<HouseAdCard>() != nullptr},
                                 {"rewarded_ready", ads && ads->AdEnable()},
                                 {"cooldown", timer ? std::max(timer->CurrentTime(), 0.0F) : 0.0F}});
    Json calls = Json::Object();
    for (const auto& [name, count] : session.GetWorld().Shared<Cragspire::Services::LocalBackEnd>().CallCounts())
        calls.Set(name, count);
    state.Set("calls", std::move(calls));
    state.Set("analytics", CountRecordedEvents(session));
}

}  // namespace

void AddAdCommands(CommandTable& table) {
    table.AddState(AddAdState);
    table.Add("ad watch", [](Call call) { AwaitEndOf(call.session, AwaitAd(call.session)); });
    table.Add("ad close", [](Call call) {
        const Engine::Ref<HouseAdCard> card = AwaitAd(call.session);
        call.session.Tap(Engine::TapPoint(*card->Object().FindChild("Card/Close")).value());
        AwaitEndOf(call.session, card);
    });
    table.Add("ad request", [](Call call) {
        auto* ads = FindService<IAd>(call.session);
        if (!ads || !call.arguments.Accept("interstitial"))
            throw std::runtime_error("boot, then ask for an interstitial");
        // `ad request interstitial skip` passes true here; without the last word it is false.
        ads->ShowAd(Cragspire::Ad::AdType::Interstitial, call.arguments.Accept("skip"));
        call.session.Run(0.1F);
    });
}

}  // namespace Drive
