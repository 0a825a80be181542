#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace Cragspire::Services {

/// Prints an item's price in coins or in gems, whichever the item itself is sold for.
class ItemPriceTextViewBase : public Component {
public:
    enum class Currency { Coins = 1, Gems = 2 };

    void Describe(Fields& fields) override;

protected:
    /// Prints the price of `_itemId`.
    void Init();

    std::string _itemId;

private:
    Ref<SceneObject> _priceLoader;  ///< Shown for an unknown item.
    Ref<Text> _text;
    Ref<Text> _richText;
    Currency _currency = Currency::Coins;
};

}  // namespace Cragspire::Services

namespace Cragspire::Shop {

class ItemPriceTextView final : public Services::ItemPriceTextViewBase {
public:
    void OnCreate() override { Init(); }
};

}  // namespace Cragspire::Shop
