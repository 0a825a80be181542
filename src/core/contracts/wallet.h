#pragma once

#include "core/game.h"
#include "engine/base/json.h"

namespace Cragspire {

/// The numbers are stored with items.
enum class CurrencyType { Coins = 0, Gems = 1, Tickets = 3, Ladder = 4 };

/// The four balances. Ladder money is the long one; asking for a currency by the wrong width throws.
struct PlayerCurrency {
    int GemsCurrency = 0;
    int CoinsCurrency = 0;
    int TicketsCurrency = 0;
    int64_t LadderCurrency = 0;

    int GetCurrencyInt(CurrencyType type) const { return this->*IntField(type); }
    void SetCurrencyInt(CurrencyType type, int value) { this->*IntField(type) = value; }
    int64_t GetCurrencyLong(CurrencyType type) const { return this->*LongField(type); }
    void SetCurrencyLong(CurrencyType type, int64_t value) { this->*LongField(type) = value; }
    /// Of either width.
    int64_t Balance(CurrencyType type) const {
        return type == CurrencyType::Ladder ? LadderCurrency : GetCurrencyInt(type);
    }

private:
    static int PlayerCurrency::* IntField(CurrencyType type);
    static int64_t PlayerCurrency::* LongField(CurrencyType type);
};

Json ToJson(const PlayerCurrency& currency);
void FromJson(const Json& json, PlayerCurrency& currency);

/// The only road by which currency is credited or debited. Every change is saved.
class IWallet {
public:
    static constexpr std::string_view SAVE_KEY = "WalletSaveKey";

    Event<> OnCurrencyChanged;

    virtual ~IWallet() = default;

    /// The live record. Whoever writes it directly calls `CurrencyChanged` afterwards.
    virtual PlayerCurrency& Currency() = 0;
    /// False, with nothing changed, for a debit larger than the balance. A credit stops at the field's maximum.
    virtual bool TryChangeCurrencyInt(CurrencyType type, int count) = 0;
    virtual bool TryChangeCurrencyLong(CurrencyType type, int64_t count) = 0;
    void CurrencyChanged() const { OnCurrencyChanged.Raise(); }
};

}  // namespace Cragspire
