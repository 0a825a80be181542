/*
 * Counts a period in memory from frame deltas and time in the background, while the save store
 * keeps only its start. Tick pays the ticket through the wallet, and a later wallet change that
 * leaves no tickets begins the next period.
 */
#include "economy/tickets/ticket_timer.h"

#include "core/boot/application_on_paused.h"

namespace Cragspire::Services {

void TicketTimer::Construct(Save::ISaveLoad& saveLoad, IWallet& wallet) {
    _saveLoad = &saveLoad;
    _wallet = &wallet;
    ApplicationOnPaused::OnApplicationPaused().Subscribe(this, &TicketTimer::OnPaused);
    wallet.OnCurrencyChanged.Subscribe(this, &TicketTimer::OnWalletChanged);

    DateTime start;
    if (!saveLoad.TryLoad(SAVE_KEY, start)) return BeginPeriod();
    _isRunning = Tickets() <= 0;
    // A start saved three days ago gives 259200 seconds passed and 345600 to go.
    if (_isRunning) _currentTime = DateTime::Now() - start;
}

void TicketTimer::Tick() {
    if (!_isRunning) return;
    _currentTime += Time().UnscaledDelta();
    if (!CanAdd()) return;
    // Stopped first, so one period pays once. The saved start stays, so that spending the ticket
    // later finds the period complete.
    _isRunning = false;
    _wallet->TryChangeCurrencyInt(CurrencyType::Tickets, 1);
    _saveLoad->Push();
    OnTicketAvailable.Raise();
}

void TicketTimer::ResetTimer() {
    constexpr double FirstMomentOfYearOne = -719162 * DateTime::Day;
    _currentTime = REWARD_TIME - 10;
    // So early a start also makes the ticket due at once after a relaunch without tickets.
    _saveLoad->Save(SAVE_KEY, DateTime{FirstMomentOfYearOne});
    _saveLoad->Push();
}

void TicketTimer::OnWalletChanged() {
    if (Tickets() > 0) _isRunning = false;
    // A running timer whose period is complete has yet to pay, and must not start over.
    if (Tickets() == 0 && !_isRunning && IsPeriodComplete()) BeginPeriod();
}

void TicketTimer::OnPaused(bool isPaused) {
    if (_isRunning) _currentTime += _background.OnPaused(isPaused);
}

void TicketTimer::BeginPeriod() {
    _currentTime = 0;
    _isRunning = true;
    _saveLoad->Save(SAVE_KEY, DateTime::Now());
    _saveLoad->Push();
}

bool TicketTimer::IsPeriodComplete() const {
    DateTime start;
    return !_saveLoad->TryLoad(SAVE_KEY, start) || DateTime::Now() - start > REWARD_TIME;
}

}  // namespace Cragspire::Services
