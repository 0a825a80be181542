/*
 * Selects a balance by currency through pointers to members, and converts the record to and from
 * JSON. The header's getters and setters apply the returned pointer to their own object, so one
 * lookup serves both reading and writing. The names written here must match those read back, or a
 * balance is lost on loading.
 */
#include "core/contracts/wallet.h"

#include "engine/base/enum_names.h"

namespace Cragspire {
namespace {

[[noreturn]] void ThrowWrongCurrency(CurrencyType type) {
    throw std::out_of_range(fmt::format("type: {} has no balance of that width", EnumName(type)));
}

}  // namespace

// Ladder falls to the default and throws, as does a number outside the enum, such as 2.
int PlayerCurrency::* PlayerCurrency::IntField(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins: return &PlayerCurrency::CoinsCurrency;
        case CurrencyType::Gems: return &PlayerCurrency::GemsCurrency;
        case CurrencyType::Tickets: return &PlayerCurrency::TicketsCurrency;
        default: ThrowWrongCurrency(type);
    }
}

int64_t PlayerCurrency::* PlayerCurrency::LongField(CurrencyType type) {
    if (type != CurrencyType::Ladder) ThrowWrongCurrency(type);
    return &PlayerCurrency::LadderCurrency;
}

Json ToJson(const PlayerCurrency& currency) {
    return Json::Object{{"GemsCurrency", currency.GemsCurrency},
                        {"CoinsCurrency", currency.CoinsCurrency},
                        {"TicketsCurrency", currency.TicketsCurrency},
                        {"LadderCurrency", currency.LadderCurrency}};
}

// A balance is never below zero, whatever the file holds: a debit is refused before it would go below.
void FromJson(const Json& json, PlayerCurrency& currency) {
    // A name that is absent leaves its field as it was, and an unknown name is ignored. A stored
    // -5 becomes 0.
    for (const auto& [name, balance] : json.AsObject()) {
        if (name == "GemsCurrency") currency.GemsCurrency = std::max(balance.AsInt(), 0);
        if (name == "CoinsCurrency") currency.CoinsCurrency = std::max(balance.AsInt(), 0);
        if (name == "TicketsCurrency") currency.TicketsCurrency = std::max(balance.AsInt(), 0);
        if (name == "LadderCurrency") currency.LadderCurrency = std::max(balance.AsInt64(), int64_t{0});
    }
}

}  // namespace Cragspire
