#pragma once

// Components that report purchases. A restored purchase is not one.

#include "core/contracts/analytics_logger.h"
#include "core/contracts/save_load.h"
#include "economy/items/shop_item.h"

namespace Cragspire::Analytics {

class PurchaseSender : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Has `OnBought` called for `item` until `owner` dies.
    void Watch(Items::ShopItem& item, LifeToken owner);
    void WatchCatalogue();
    virtual void OnBought(const Items::ShopItem& item) = 0;

    IAnalyticsLogger* _analyticsLogger = nullptr;
    Save::ISaveLoad* _saveLoad = nullptr;
};

/// Reports where the player stood on buying the super jump.
class OnBuyAnalyticsLevelInfoSender : public PurchaseSender {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Watch(*_item, this); }

private:
    void OnBought(const Items::ShopItem& item) override;

    Ref<Items::ShopItem> _item;
};

/// Sends the event of the first entry that names the bought item.
class OnBuyAnalyticsSender : public PurchaseSender {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { WatchCatalogue(); }

private:
    struct ItemKey {
        Ref<Items::ShopItem> Item;
        std::string AnalyticsKey;
        Analytics::Networks Networks = Networks::None;

        void Describe(Fields& fields);
    };

    void OnBought(const Items::ShopItem& item) override;

    std::vector<ItemKey> _itemKeys;
};

/// Sends one event for one item.
class OnBuyLocalAnalyticsSender : public PurchaseSender {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnBought(const Items::ShopItem& /*item*/) override { _analyticsLogger->Log(_keyToSend, _networks); }

    std::string _itemId;
    std::string _keyToSend;
    bool _useOnEnable = false;  ///< Listen only while enabled.
    Networks _networks = Networks::AppStats;
};

}  // namespace Cragspire::Analytics

namespace Cragspire {

/// Reports a power-up or its trial, with the level and the save point at which it was taken.
class OnBuyBonusAnalyticsSender : public Analytics::PurchaseSender {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { WatchCatalogue(); }

private:
    struct ItemKey {
        Ref<Items::ShopItem> Item;
        Ref<Items::ShopItem> TrialItem;
        /// In both, {0} is the text saved under `KeyToGet` + "Level", and {1} the number saved under `KeyToGet`.
        std::string AnalyticsKey;
        std::string TrialAnalyticsKey;
        std::string KeyToGet;

        void Describe(Fields& fields);
    };

    void OnBought(const Items::ShopItem& item) override;
    void Send(const std::string& pattern, const std::string& keyToGet) const;

    std::vector<ItemKey> _itemKeys;
};

}  // namespace Cragspire

namespace Cragspire::UI {

class OutfitPageController;

/// Reports the outfits that are bought while their page of the shop is open.
class OutfitBoughtLog : public Analytics::PurchaseSender {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void OnBought(const Items::ShopItem& item) override {
        _analyticsLogger->Log("buy", "item", item.LocalId(), Analytics::Networks::AppStats);
    }

    Ref<OutfitPageController> _pageController;
};

}  // namespace Cragspire::UI
