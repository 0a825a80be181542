#pragma once

#include "core/contracts/window_request.h"
#include "economy/items/item_currency_info.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Cragspire::Donate {

/// Asks whether to exchange some gems for some coins. Each `SetData` allows one exchange.
class GemsToCoinsOfferWindow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void SetData(int gems, int coins);
    void Show() { Object().SetActive(true); }
    void Close();

private:
    void Exchange(int gems, int coins);

    Ref<Button> _denyButton;
    Ref<Button> _completeButton;
    Ref<Text> _countGemsText;
    Ref<Text> _countCoinsText;
    SoundClip _completeClip;
    IWallet* _wallet = nullptr;
    IWindowRequest* _windowRequest = nullptr;
    Lifetime _armed;
};

}  // namespace Cragspire::Donate

namespace Cragspire::UI {

/// Opens the exchange, at the rate of what two currency packs hold.
class OpenOfferButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    int AmountIn(std::string_view packId) const;

    std::string _gemsItemId;
    std::string _coinsItemId;
    Ref<Button> _button;
    Ref<Donate::GemsToCoinsOfferWindow> _coinsOffer;
    Shop::IItemCurrencyInfo* _currencyInfo = nullptr;
};

}  // namespace Cragspire::UI
