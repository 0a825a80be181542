#pragma once

#include "economy/outfits/character_outfit.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Cragspire::UI {

/// A tab, and the page that it shows.
class TabView final : public Component {
public:
    Event<TabView&> OnWindowSelected;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    const std::string& PageNameKey() const { return _pageNameKey; }
    bool IsDefault() const { return _default; }
    void Select(bool isSelected);

private:
    Ref<SceneObject> _windowTransform;
    Ref<Button> _button;
    Ref<SceneObject> _outline;
    std::string _pageNameKey;
    bool _default = false;
};

/// Shows one of the shop's pages at a time. Whatever was only tried on comes off when it closes.
class OutfitShopWindow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { Disable(); }

    void Disable();

private:
    void SelectTab(TabView& tab);

    std::vector<Ref<TabView>> _tabs;  ///< By default all that are below it.
    SoundClip _selectSound;
    Ref<Text> _tabNameText;
    Ref<Character::CharacterOutfit> _characterOutfit;
    Ref<TabView> _currentTab;
};

}  // namespace Cragspire::UI
