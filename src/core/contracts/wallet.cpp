#include "core/contracts/wallet.h"

#include "engine/base/enum_names.h"

namespace Cragspire {
namespace {

[[noreturn]] void ThrowWrongCurrency(CurrencyType type) {
    throw std::out_of_range(fmt::format("type: {} has no balance of that width", EnumName(type)));
}

}  // namespace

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

void FromJson(const Json& json, PlayerCurrency& currency) {
    for (const auto& [name, balance] : json.AsObject()) {
        if (name == "GemsCurrency") currency.GemsCurrency = balance.AsInt();
        if (name == "CoinsCurrency") currency.CoinsCurrency = balance.AsInt();
        if (name == "TicketsCurrency") currency.TicketsCurrency = balance.AsInt();
        if (name == "LadderCurrency") currency.LadderCurrency = balance.AsInt64();
    }
}

}  // namespace Cragspire
