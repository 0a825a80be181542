#pragma once

#include "core/contracts/remote_data.h"
#include "core/scene_loaders/button_scene_loader.h"
#include "levels/choice/level_info.h"
#include "services/analytics/window_senders.h"

namespace Cragspire::Tools {

/// Switches objects by the answer of a level's own access rule, if it has one.
class AccessEnabler final : public Component, public ILevelInfoInit {
public:
    void Describe(Fields& fields) override;
    void Init(const LevelInfo& levelInfo) override;

private:
    std::vector<Ref<SceneObject>> _enableHasResolve;
    std::vector<Ref<SceneObject>> _disableHasResolve;
};

/// Shows its object if the level can be continued. While the level is still to be bought it does nothing.
class CanContinueChecker final : public Component, public ILevelInfoInit {
public:
    void Init(const LevelInfo& levelInfo) override;
    void OnEnable() override { Check(); }

private:
    void Check() const;

    std::optional<LevelInfo> _levelInfo;
};

/// It never hides its object.
class EnableIfAlwaysAvailable final : public Component, public ILevelInfoInit {
public:
    void Init(const LevelInfo& levelInfo) override {
        if (levelInfo.IsAlwaysAvailableAccess()) Object().SetActive(true);
    }
};

class ProgressZoneOption final : public Component, public ILevelInfoInit {
public:
    void Init(const LevelInfo& levelInfo) override { Object().SetActive(levelInfo.IsShowProgressZone); }
};

/// Gives the image on its object the level's picture.
class SpriteOption final : public Component, public ILevelInfoInit {
public:
    void Init(const LevelInfo& levelInfo) override;
};

}  // namespace Cragspire::Tools

namespace Cragspire::UI {

/// Gives the label on its object one of the level's texts.
class LocalizeRichTextLevelInfoInit final : public Component, public Tools::ILevelInfoInit {
public:
    void Describe(Fields& fields) override;
    void Init(const Tools::LevelInfo& levelInfo) override;

private:
    Tools::LevelInfo::LocaleKey _key = Tools::LevelInfo::LocaleKey::Title;
};

class SendAnalyticsButtonLevelInfoInit final : public SendAnalyticsButton, public Tools::ILevelInfoInit {
public:
    void Describe(Fields& fields) override;
    void Init(const Tools::LevelInfo& levelInfo) override { _key = levelInfo.GetAnalyticsKey(_analyticsKey); }

private:
    Tools::LevelInfo::AnalyticsKey _analyticsKey = Tools::LevelInfo::AnalyticsKey::NewGame;
};

}  // namespace Cragspire::UI

namespace Cragspire::SceneLoader {

class ButtonSceneLoaderLevelInfoInit final : public ButtonSceneLoader, public Tools::ILevelInfoInit {
public:
    void Init(const Tools::LevelInfo& levelInfo) override { _nextScene = levelInfo.NextScene; }
};

}  // namespace Cragspire::SceneLoader

namespace Cragspire::Services {

/// Shows a second buy button while the level's A-B flag is known to be true.
class AbTestLevelInfo final : public Component, public Tools::ILevelInfoInit {
public:
    void Describe(Fields& fields) override;
    void Init(const Tools::LevelInfo& levelInfo) override;
    void OnDisable() override { _waiting.Reset(); }

private:
    Ref<SceneObject> _buyButtonTest;
    IRemoteTestData* _testData = nullptr;
    Lifetime _waiting;
};

}  // namespace Cragspire::Services
