#pragma once

#include "core/game.h"

namespace Engine {
class Button;
}

namespace Cragspire::Shop {

class InGameShop;

/// Buys an item at a click.
class BuyButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void SetItem(std::string shopItemId) { _shopItemId = std::move(shopItemId); }

private:
    void OnClick();

    std::string _shopItemId;
    Ref<Button> _button;  ///< By default the one on this object.
    InGameShop* _shop = nullptr;
};

}  // namespace Cragspire::Shop
