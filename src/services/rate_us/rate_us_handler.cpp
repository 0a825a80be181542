/*
 * Decides whether the player may be asked for a rating, and carries out the ask. Construct checks
 * the saved date of the last ask; if that still rules out a new one, it marks this run's ask as
 * spent, and otherwise it subscribes to the scene event and creates the store's side.
 * RequestRateUs then stores the new date, raises OnRequested, shows the rating and spends the ask.
 * The spent flag is shared through Statics, so it holds for other handlers as well.
 */
#include "services/rate_us/rate_us_handler.h"

#include "engine/base/date_time.h"
#include "engine/content/fields.h"
#include "services/rate_us/rate_us_widgets.h"

namespace Feedback::Timer {

void TargetTime::Describe(Fields& fields) {
    fields("Days", Days);
    fields("Hours", Hours);
    fields("Minutes", Minutes);
    fields("Seconds", Seconds);
}

}  // namespace Feedback::Timer

namespace Feedback::RateUs {
namespace {

constexpr std::string_view LastAskSaveKey = "LastRateUsCall";
constexpr std::string_view LogTitle = "<color=green>[Rate Us Handler]</color>";

}  // namespace

void AbstractRateUsHandler::Describe(Fields& fields) {
    fields("_ignorePeriod", _ignorePeriod);
    fields("_periodTime", _periodTime);
    fields("_isDontDestroy", _isDontDestroy);
}

void AbstractRateUsHandler::Construct(Cragspire::Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    // It stays even when it will not ask, since windows are still injected with it.
    if (_isDontDestroy) Object().KeepAcrossScenes();
    // Returning here leaves _rateUs null and the event without this subscriber, so IsAvailable
    // stays false and a direct RequestRateUs returns early.
    if (IsRuledOut()) {
        Shared<Statics>().isRequested = true;
        return;
    }
    BaseRateUsMarkCaller::OnCheckRateUs().Subscribe(this, &AbstractRateUsHandler::RequestRateUs);
    _rateUs = InitRateHandle();
}

bool AbstractRateUsHandler::IsRuledOut() const {
    const std::optional<DateTime> lastAsk = DateTime::ParseUsText(_saveLoad->Load<std::string>(LastAskSaveKey));
    Log::Info("{}<color=yellow>RateUs already showing: date = {}</color>", LogTitle,
              lastAsk ? lastAsk->ToUsText() : "1/1/0001 12:00:00 AM");
    // Text that gives no date counts as never asked. With _ignorePeriod a single past ask rules
    // out all later ones; otherwise the period must have run out: 1 day and 12 hours make 129600
    // seconds, so an ask 100000 seconds ago still blocks and one 130000 seconds ago does not.
    return lastAsk && (_ignorePeriod || *lastAsk + _periodTime.GetFullTime() > DateTime::Now());
}

void AbstractRateUsHandler::RequestRateUs() {
    if (!IsAvailable() || !IsReadyBaseCondition()) return;
    // isRequested is set only after the show, so a subscriber of OnRequested that asks again from
    // inside the event gets past the first check and is stopped here.
    if (std::exchange(_isAsking, true)) {
        Log::Error("Что-то пошло не так! Запрос на вызов уже был и ожидает ответа. Проверьте дополнительные условия!");
        return;
    }
    const std::string now = DateTime::Now().ToUsText();
    Log::Info("{}<color=green>RateUs is showing: date = {}</color>", LogTitle, now);
    // Stored before the rating is shown, so the period runs from the ask, whatever comes of it.
    _saveLoad->Save(LastAskSaveKey, now);
    OnRequested().Raise();
    _rateUs->ShowRateUs();
    Shared<Statics>().isRequested = true;
    _isAsking = false;
}

}  // namespace Feedback::RateUs
