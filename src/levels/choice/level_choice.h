#pragma once

#include "core/contracts/save_load.h"
#include "levels/choice/level_info.h"

namespace Engine {
class Button;
class Container;
}  // namespace Engine

namespace Cragspire::Tools {

/// A level's card.
class LevelInfoView final : public Component {
public:
    Event<const LevelInfo&> Clicked;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    const LevelInfo& Info() const { return _levelInfo; }

private:
    Ref<Button> _button;
    Ref<SceneObject> _backgroundLightTransform;          ///< Lit when a level with a rule of its own is open...
    Ref<SceneObject> _lockTransform;                     ///< ...and shown while it is not.
    std::vector<Ref<SceneObject>> _donateLevelsObjects;  ///< Shown while the level is still to be bought.
    LevelInfo _levelInfo;
};

/// Answers a click on a card: starts the level, or shows its own object, the panel, if there is something to decide.
class SelectedLevelView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    void AddView(LevelInfoView& view) { _views.emplace_back(view); }
    void Subscribe();
    void Unsubscribe() { _listening.Reset(); }

private:
    void Show(const LevelInfo& info);
    bool CheckIfHadSave(const LevelInfo& info) const;

    std::vector<Ref<SceneObject>> _disableObjects;  ///< What widgets only ever switch on.
    std::vector<Ref<LevelInfoView>> _views;
    std::vector<Ref<ILevelInfoInit>> _init;  ///< Without a list: every widget on the panel, in its order.
    Save::ISaveLoad* _saveLoad = nullptr;
    Lifetime _listening;
};

/// The window of the cards. It makes one from each template of a folder that is named after an existing scene.
class ChooseLevelWindowBuilder final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _selectedLevelView->Unsubscribe(); }

private:
    Ref<SelectedLevelView> _selectedLevelView;
    std::string _cardsFolder;
    Ref<SceneObject> _cardsParent;
    Ref<Container> _container;
};

}  // namespace Cragspire::Tools
