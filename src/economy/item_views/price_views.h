#pragma once

#include "economy/items/item_currency_info.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::UI {

/// Shows an item's price on a buy button, in its currency's colour. All its parts are children of its object.
class BuyButtonView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// An unknown item shows nothing, and neither does a price in tickets.
    void SetItem(std::string_view itemId);

private:
    /// A button of its own that an item shows in place of a price.
    struct ItemOffer {
        std::string ItemId;
        Ref<SceneObject> ButtonTransform;

        void Describe(Fields& fields);
    };

    void ShowPrice(const std::string& price, Color color, const Ref<SceneObject>& icon);

    Ref<Image> _buttonImage;
    Color _coinsColor = Colors::White;
    Color _gemsColor = Colors::White;
    Color _ladderColor = Colors::White;
    Ref<SceneObject> _gemsImageTransform;
    Ref<SceneObject> _coinsImageTransform;
    Ref<SceneObject> _buyButton;
    Ref<Text> _countText;
    std::vector<ItemOffer> _itemOffers;
};

/// Prints one balance of the wallet.
class CurrencyView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IWallet* wallet) { _playerWallet = wallet; }
    void OnEnable() override;

private:
    void Refresh();

    IWallet* _playerWallet = nullptr;
    Ref<Text> _currencyText;
    Shop::LocalCurrencyType _currencyType = Shop::LocalCurrencyType::Coins;
};

}  // namespace Cragspire::UI
