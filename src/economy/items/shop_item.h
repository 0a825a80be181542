#pragma once

#include "core/contracts/wallet.h"

namespace Cragspire::Shop {

enum class ReasonFailed { NoMoney = 1, Error = 2 };

}  // namespace Cragspire::Shop

namespace Cragspire::Items {

enum class ItemType { NonConsumable = 0, Consumable = 1 };

/// Something with an id and a flag in the save store.
class Item : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::string& LocalId() const { return _localId; }
    virtual bool Save() const = 0;
    virtual void Load(bool haveSave, bool isBought) = 0;

private:
    std::string _localId;  ///< The asset's name unless content says otherwise.
};

/// Anything that the player can own or be given. Every grant is a call of `Buy`; the listeners do the work.
class ShopItem final : public Item {
public:
    Event<ShopItem&, bool> OnBuy;  ///< The item, and whether it is a restored purchase.
    Event<Shop::ReasonFailed> OnBuyFailed;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    bool IsBought() const { return _isLocalBought; }
    bool IsNeedToSave() const { return _productType != ItemType::Consumable; }
    CurrencyType GetCurrencyType() const { return _currencyType; }
    int CoinsPrice() const { return _coinsPrice; }
    int TicketsPrice() const { return _ticketsPrice; }
    int GemsPrice() const { return _gemsPrice; }
    int LadderPrice() const { return _ladderPrice; }
    /// The price in the item's own currency.
    int Price() const;

    /// Grants the item, owned or not, and takes no money.
    void Buy(bool isRestore = false);
    /// Subscribes a handler that needs no arguments to `OnBuy`.
    void WhenBought(LifeToken owner, std::function<void()> handler) {
        OnBuy.Subscribe(owner, [handler = std::move(handler)](ShopItem&, bool) { handler(); });
    }
    void BuyFailed(Shop::ReasonFailed reason) const { OnBuyFailed.Raise(reason); }
    void DropItem() { _isLocalBought = false; }

    bool Save() const override { return IsNeedToSave() && _isLocalBought; }
    void Load(bool haveSave, bool isBought) override { _isLocalBought = haveSave ? isBought : _isBought; }

private:
    ItemType _productType = ItemType::NonConsumable;
    bool _isBought = false;  ///< While nothing is saved for it.
    CurrencyType _currencyType = CurrencyType::Coins;
    int _coinsPrice = 0;
    int _ticketsPrice = 0;
    int _gemsPrice = 0;
    int _ladderPrice = 0;
    bool _isLocalBought = false;
};

}  // namespace Cragspire::Items
