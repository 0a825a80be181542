/*
 * Shows ticket state in two ways: the countdown is read from the timer in every frame, while the
 * balance views redraw when the wallet reports a change. Those views share one OnEnable, which
 * calls the Show that each overrides.
 */
#include "economy/tickets/ticket_views.h"

#include "core/extensions/object_extensions.h"
#include "economy/tickets/ticket_timer.h"
#include "engine/content/fields.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace Cragspire::Services {

void TicketTimerView::Describe(Fields& fields) {
    fields("_text", _text);
    fields("_richText", _richText);
    fields("_textKey", _textKey);
    fields("_daysKey", _daysKey);
    fields("_hoursKey", _hoursKey);
    fields("_minutesKey", _minutesKey);
    fields("_secondsKey", _secondsKey);
    fields.Inject(_ticketTimer);
}

void TicketTimerView::Update() {
    if (!_ticketTimer) return;
    // 93784 seconds become 1 day, 2 hours, 3 minutes and 4 seconds; an overdue ticket prints
    // zeros.
    const TimeLeft left(_ticketTimer->CurrentTime());
    const std::string_view headline = _textKey.empty() ? std::string_view() : std::string_view(Localize(_textKey));
    for (const Ref<Text>& label : {_text, _richText}) {
        if (!label) continue;
        label->Format("{}{}{}{} {}{} {}{} {}{}", headline, _textKey.empty() ? "" : "\n", left.days, Localize(_daysKey),
                      left.hours, Localize(_hoursKey), left.minutes, Localize(_minutesKey), left.seconds,
                      Localize(_secondsKey));
    }
}

void TicketBalanceListener::OnEnable() {
    if (!_wallet) return;
    const auto refresh = [this] { Show(_wallet->Currency().TicketsCurrency); };
    // The event tells only of later changes, so the present balance is shown first, again at each
    // enabling.
    refresh();
    _wallet->OnCurrencyChanged.Subscribe(WhileEnabled(), refresh);
}

void TicketsCountView::Describe(Fields& fields) {
    // Show uses this label without a null test, so it has to be set.
    fields.Required("_richText", _richText);
}

void TicketsCountView::Show(int tickets) {
    _richText->Format("{}/1", tickets);
}

void EnableOnTicketAvailable::Describe(Fields& fields) {
    fields("_objectsToEnable", _objectsToEnable);
    fields("_objectsToDisable", _objectsToDisable);
}

void EnableOnTicketAvailable::Show(int tickets) {
    SetAllActive(_objectsToEnable, tickets > 0);
    // An object in both lists ends up as this one says, since it is applied last.
    SetAllActive(_objectsToDisable, tickets <= 0);
}

}  // namespace Cragspire::Services
