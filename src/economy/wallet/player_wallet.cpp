/*
 * Applies credits and debits to a currency record that is loaded once the save store is ready and
 * written back at each change event. Both TryChange methods work out the new balance first, so a
 * refused debit leaves the record untouched.
 */
#include "economy/wallet/player_wallet.h"

namespace Cragspire {
namespace {

/// The new balance, or nothing for a debit that it does not cover. No step can overflow.
template <class Amount>
std::optional<Amount> ChangedBalance(Amount balance, Amount count) {
    constexpr Amount Most = std::numeric_limits<Amount>::max();
    // Comparing with the room that is left avoids the overflowing sum: for int, 2147483640 plus 10
    // is capped at 2147483647.
    if (count >= 0) return balance > Most - count ? Most : balance + count;
    // The first test keeps two negatives from being added; 5 with a count of -8 gives -3 and is
    // refused.
    if (balance < 0 || balance + count < 0) return std::nullopt;
    return balance + count;
}

}  // namespace

void PlayerWallet::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    saveLoad.WhenReady(this, [this] { Load(); });
}

void PlayerWallet::Load() {
    _currency = _saveLoad->Load<PlayerCurrency>(SAVE_KEY);
    OnCurrencyChanged.Subscribe(this, &PlayerWallet::Store);
    // Set before the event, so that its listeners already find IsInit true.
    _isInit = true;
    OnObjectInit.Raise();
}

void PlayerWallet::Store() {
    _saveLoad->Save(SAVE_KEY, _currency);
    _saveLoad->Push();
}

bool PlayerWallet::TryChangeCurrencyInt(CurrencyType type, int count) {
    const std::optional<int> balance = ChangedBalance(_currency.GetCurrencyInt(type), count);
    if (!balance) return false;
    _currency.SetCurrencyInt(type, *balance);
    CurrencyChanged();
    return true;
}

bool PlayerWallet::TryChangeCurrencyLong(CurrencyType type, int64_t count) {
    const std::optional<int64_t> balance = ChangedBalance(_currency.GetCurrencyLong(type), count);
    if (!balance) return false;
    _currency.SetCurrencyLong(type, *balance);
    CurrencyChanged();
    return true;
}

}  // namespace Cragspire
