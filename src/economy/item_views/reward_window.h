#pragma once

#include "core/contracts/reward_request.h"
#include "economy/items/item_currency_info.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::UI {

/// Shows what a currency pack granted. It stays hidden for an item that it has no icon for.
class RewardWindow final : public Component, public IRewardRequest {
public:
    void Describe(Fields& fields) override;
    void Show(const std::string& itemId) override;

private:
    struct ItemIcon {
        std::string ItemId;
        Sprite Icon;

        void Describe(Fields& fields);
    };

    std::vector<ItemIcon> _itemIcons;
    Ref<Image> _itemImage;
    Ref<Text> _countText;
    Shop::IItemCurrencyInfo* _currencyInfo = nullptr;
};

}  // namespace Cragspire::UI
