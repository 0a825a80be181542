#pragma once

#include "core/game.h"

namespace Cragspire::Tools {

/// Decides whether a level with a rule of its own is open.
class AccessResolver : public Component {
public:
    virtual bool HasAccess() const = 0;
};

/// All that the menu knows of a level.
struct LevelInfo {
    enum class AccessType { AlwaysAvailable, NeedToBuy, Custom };
    enum class LocaleKey { Title, NewGame, Continue, Lock };
    enum class AnalyticsKey { NewGame, Continue, Play };

    Sprite Icon;
    std::string TitleLocaleKey;
    std::string NewGameLocaleKey;
    std::string ContinueLocaleKey;
    std::string LockLocaleKey;
    SceneRef NextScene;
    bool CanContinue = true;  ///< If not, choosing the level wipes its progress.
    bool IsShowProgressZone = false;
    std::string SaveKey;
    int LevelIndex = 0;  ///< Its place among the cards, and its number in the older format of the progress.
    int LevelMaxPoints = 1;
    std::string NewGameStatsKey;
    std::string ContinueGameStatsKey;
    std::string PlayAnalyticsKey;
    std::string AnalyticsAbKey;
    AccessType Access = AccessType::AlwaysAvailable;
    std::string ShopItemId;
    std::string AccessShopItemId;  ///< It opens the level too, and is the one that the card and the panel watch.
    std::string InGameCurrencyItemId;
    Ref<Tools::AccessResolver> AccessResolver;
    bool NeedToShowAvailableBackground = false;

    static bool IsLevelAvailable(const LevelInfo& info);

    void Describe(Fields& fields);
    const std::string& GetLocaleKey(LocaleKey key) const;
    const std::string& GetAnalyticsKey(AnalyticsKey key) const;
    /// The one of its two offers that a purchase widget shows.
    const std::string& OfferedItemId(bool inGameCurrency) const {
        return inGameCurrency ? InGameCurrencyItemId : ShopItemId;
    }
    bool IsAlwaysAvailableAccess() const { return Access == AccessType::AlwaysAvailable; }
    bool IsNeedToBuyAccess() const { return Access == AccessType::NeedToBuy; }
    bool IsCustomAccess() const { return Access == AccessType::Custom; }
    bool IsAccessItemBought() const;
};

/// A widget of the panel that shows the chosen level. It is filled before the panel is shown.
class ILevelInfoInit {
public:
    virtual ~ILevelInfoInit() = default;
    virtual void Init(const LevelInfo& levelInfo) = 0;
};

}  // namespace Cragspire::Tools
