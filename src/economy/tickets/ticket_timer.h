#pragma once

#include "core/contracts/save_load.h"
#include "core/contracts/wallet.h"
#include "economy/time/countdown.h"
#include "engine/base/date_time.h"
#include "engine/injection/container_builder.h"

namespace Cragspire::Services {

/// Grants one ticket after a week of real time without one, however long the player was away.
class TicketTimer final : public ITickable, public Tracked {
public:
    static constexpr std::string_view SAVE_KEY = "TicketsTimer";  ///< When the present period began.
    static constexpr double REWARD_TIME = 7 * DateTime::Day;      ///< Seconds.

    Event<> OnTicketAvailable;

    void Construct(Save::ISaveLoad& saveLoad, IWallet& wallet);
    void Tick() override;

    /// Seconds left; 0 or less once the ticket is due.
    float CurrentTime() const { return static_cast<float>(REWARD_TIME - _currentTime); }
    float MaxTime() const { return REWARD_TIME; }
    bool CanAdd() const { return _currentTime >= REWARD_TIME; }
    /// For maintenance: makes the ticket due after ten more seconds of running.
    void ResetTimer();

private:
    void OnWalletChanged();
    void OnPaused(bool isPaused);
    void BeginPeriod();
    bool IsPeriodComplete() const;
    int Tickets() const { return _wallet->Currency().TicketsCurrency; }

    Save::ISaveLoad* _saveLoad = nullptr;
    IWallet* _wallet = nullptr;
    double _currentTime = 0;  ///< Seconds of the period that have passed.
    bool _isRunning = false;
    BackgroundStopwatch _background;
};

}  // namespace Cragspire::Services
