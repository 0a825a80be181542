/*
 * Carries single facts about the chosen level over to the objects, images, labels and buttons of
 * its panel. The work starts in Init, which reads the level and applies it at once where it can.
 * The continue check can also run later, when its object is enabled, and the A-B button when
 * remote data arrives, so both hold copies of what they need from the level.
 */
#include "levels/choice/panel_widgets.h"

#include "core/extensions/object_extensions.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Cragspire::Tools {

void AccessEnabler::Describe(Fields& fields) {
    fields("_enableHasResolve", _enableHasResolve);
    fields("_disableHasResolve", _disableHasResolve);
}

void AccessEnabler::Init(const LevelInfo& levelInfo) {
    // Other access types leave both lists as they are, and their resolver may be null.
    if (!levelInfo.IsCustomAccess()) return;
    const bool hasAccess = levelInfo.AccessResolver->HasAccess();
    Log::Info("Access to {}: {}", levelInfo.NextScene.Id(), hasAccess);
    SetAllActive(_enableHasResolve, hasAccess);
    SetAllActive(_disableHasResolve, !hasAccess);
}

void CanContinueChecker::Init(const LevelInfo& levelInfo) {
    _levelInfo = levelInfo;
    Check();
}

void CanContinueChecker::Check() const {
    // OnEnable may come before the first Init, when there is no level yet. Checking again on
    // enabling lets a purchase made in the meantime count.
    if (_levelInfo && (_levelInfo->AccessShopItemId.empty() || _levelInfo->IsAccessItemBought()))
        Object().SetActive(_levelInfo->CanContinue);
}

void SpriteOption::Init(const LevelInfo& levelInfo) {
    Object().Get<Image>().SetSprite(levelInfo.Icon);
}

}  // namespace Cragspire::Tools

namespace Cragspire::UI {

void LocalizeRichTextLevelInfoInit::Describe(Fields& fields) {
    fields("_key", _key);
}

void LocalizeRichTextLevelInfoInit::Init(const Tools::LevelInfo& levelInfo) {
    if (const std::string& key = levelInfo.GetLocaleKey(_key); !key.empty()) Object().Get<Text>().SetKey(key);
}

void SendAnalyticsButtonLevelInfoInit::Describe(Fields& fields) {
    SendAnalyticsButton::Describe(fields);
    fields("_analyticsKey", _analyticsKey);
}

}  // namespace Cragspire::UI

namespace Cragspire::Services {

void AbTestLevelInfo::Describe(Fields& fields) {
    fields.Required("_buyButtonTest", _buyButtonTest);
    fields.Inject(_testData);
}

void AbTestLevelInfo::Init(const Tools::LevelInfo& levelInfo) {
    // The key is captured by value because the callback may run after levelInfo is gone.
    const auto apply = [this, key = levelInfo.AnalyticsAbKey] {
        _buyButtonTest->SetActive(_testData->GetData<bool>(key, false));
    };
    // Ends the wait of an earlier Init, which would otherwise apply the former level's key once
    // the data arrives.
    _waiting.Reset();
    if (_testData->IsInit()) {
        apply();
    } else {
        _testData->OnDataComplete.Subscribe(_waiting, apply);
    }
}

}  // namespace Cragspire::Services
