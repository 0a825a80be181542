/*
 * Answers from a level's description whether the level is open, and which text or analytics key
 * belongs to a given use. Describe binds the members to content fields and checks the combinations
 * that the other methods rely on. IsLevelAvailable then picks one rule by Access and asks either
 * the resolver or the shop container. No answer is kept here, so it reflects the state at the time
 * of the call.
 */
#include "levels/choice/level_info.h"

#include "economy/items/shop_item.h"
#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"

namespace Cragspire::Tools {
namespace {

bool IsOwned(const std::string& itemId) {
    // An empty id counts as not owned, and is tested first so that the container is not asked for
    // it.
    return !itemId.empty() && Items::ShopItemsContainer::RequireShopItem(itemId).IsBought();
}

// It never returns, so the key lookups can end on it without a return value.
template <class Key>
[[noreturn]] void ThrowUnknownKey(Key key) {
    throw std::out_of_range(fmt::format("key is out of range: {}", static_cast<int>(key)));
}

}  // namespace

bool LevelInfo::IsLevelAvailable(const LevelInfo& info) {
    if (info.IsAlwaysAvailableAccess()) return true;
    // Custom access rests on the resolver alone: an owned item does not open such a level. The
    // check in Describe is what allows the pointer to be used untested.
    if (info.IsCustomAccess()) return info.AccessResolver->HasAccess();
    // Either item is enough: with ShopItemId unbought and AccessShopItemId bought, the level is
    // open.
    return IsOwned(info.ShopItemId) || info.IsAccessItemBought();
}

bool LevelInfo::IsAccessItemBought() const {
    return IsOwned(AccessShopItemId);
}

void LevelInfo::Describe(Fields& fields) {
    fields("Icon", Icon);
    fields("TitleLocaleKey", TitleLocaleKey);
    fields("NewGameLocaleKey", NewGameLocaleKey);
    fields("ContinueLocaleKey", ContinueLocaleKey);
    fields("LockLocaleKey", LockLocaleKey);
    fields.Required("NextScene", NextScene);
    fields("CanContinue", CanContinue);
    fields("IsShowProgressZone", IsShowProgressZone);
    fields.Required("SaveKey", SaveKey);
    fields("LevelIndex", LevelIndex);
    fields("LevelMaxPoints", LevelMaxPoints);
    fields.Check("LevelMaxPoints", LevelMaxPoints > 0, "must be positive");
    fields("NewGameStatsKey", NewGameStatsKey);
    fields("ContinueGameStatsKey", ContinueGameStatsKey);
    fields("PlayAnalyticsKey", PlayAnalyticsKey);
    fields("AnalyticsAbKey", AnalyticsAbKey);
    fields("Access", Access);
    fields("ShopItemId", ShopItemId);
    fields("AccessShopItemId", AccessShopItemId);
    fields("InGameCurrencyItemId", InGameCurrencyItemId);
    fields("AccessResolver", AccessResolver);
    fields("NeedToShowAvailableBackground", NeedToShowAvailableBackground);
    // Conditions are evaluated at the call, so these stand after the fields they read. A level for
    // sale that has just an AccessShopItemId fails here.
    fields.Check("Access", !IsNeedToBuyAccess() || !ShopItemId.empty(), "needs a ShopItemId");
    fields.Check("Access", !IsCustomAccess() || AccessResolver, "needs an AccessResolver");
}

const std::string& LevelInfo::GetLocaleKey(LocaleKey key) const {
    // A value outside the enumerators falls through to the throw. The returned reference points
    // into this LevelInfo and is valid only as long as it lives.
    switch (key) {
        case LocaleKey::Title: return TitleLocaleKey;
        case LocaleKey::NewGame: return NewGameLocaleKey;
        case LocaleKey::Continue: return ContinueLocaleKey;
        case LocaleKey::Lock: return LockLocaleKey;
    }
    ThrowUnknownKey(key);
}

const std::string& LevelInfo::GetAnalyticsKey(AnalyticsKey key) const {
    switch (key) {
        case AnalyticsKey::NewGame: return NewGameStatsKey;
        case AnalyticsKey::Continue: return ContinueGameStatsKey;
        case AnalyticsKey::Play: return PlayAnalyticsKey;
    }
    ThrowUnknownKey(key);
}

}  // namespace Cragspire::Tools
