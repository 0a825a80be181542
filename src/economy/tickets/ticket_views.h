#pragma once

#include "core/contracts/wallet.h"

namespace Engine {
class Text;
}

namespace Cragspire::Services {

class TicketTimer;

/// Prints the time until the next ticket, under a headline if it has one.
class TicketTimerView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Update(); }
    void Update() override;

private:
    Ref<Text> _text;
    Ref<Text> _richText;
    std::string _textKey;
    std::string _daysKey = "Menu.Offer.Timer.Days";
    std::string _hoursKey = "Menu.Offer.Timer.Hours";
    std::string _minutesKey = "Menu.Offer.Timer.Minutes";
    std::string _secondsKey = "Menu.Offer.Timer.Seconds";
    TicketTimer* _ticketTimer = nullptr;
};

/// Base of what follows the ticket balance while it is enabled. Without a wallet it does nothing.
class TicketBalanceListener : public Component {
public:
    void Construct(IWallet* wallet) { _wallet = wallet; }
    void OnEnable() override;

protected:
    virtual void Show(int tickets) = 0;

private:
    IWallet* _wallet = nullptr;
};

/// Prints "0/1" or "1/1".
class TicketsCountView final : public TicketBalanceListener {
public:
    void Describe(Fields& fields) override;

private:
    void Show(int tickets) override;

    Ref<Text> _richText;
};

/// Shows some objects while the player holds a ticket, and others while not.
class EnableOnTicketAvailable final : public TicketBalanceListener {
public:
    void Describe(Fields& fields) override;

private:
    void Show(int tickets) override;

    std::vector<Ref<SceneObject>> _objectsToEnable;
    std::vector<Ref<SceneObject>> _objectsToDisable;
};

}  // namespace Cragspire::Services
