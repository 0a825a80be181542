/*
 * Switches between the shop's tabs and takes off previewed outfits on closing. A pressed tab
 * raises its event, the window turns off the former tab, turns on the pressed one and sets the
 * title, and then a sound plays. The default tab is opened through the same `SelectTab`, but
 * without the sound.
 */
#include "economy/outfit_shop/outfit_shop_window.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Cragspire::UI {

void TabView::Describe(Fields& fields) {
    fields.Required("_windowTransform", _windowTransform);
    fields.Required("_button", _button);
    fields.Required("_outline", _outline);
    fields.Required("_pageNameKey", _pageNameKey);
    fields("_default", _default);
}

void TabView::OnCreate() {
    _button->OnClick.Subscribe(this, [this] {
        OnWindowSelected.Raise(*this);
        Select(true);
    });
}

void TabView::Select(bool isSelected) {
    _outline->SetActive(isSelected);
    _windowTransform->SetActive(isSelected);
}

void OutfitShopWindow::Describe(Fields& fields) {
    fields("_tabs", _tabs);
    fields("_selectSound", _selectSound);
    fields.Required("_tabNameText", _tabNameText);
    fields.Inject(_characterOutfit);
    fields.Operation("Disable", this, &OutfitShopWindow::Disable);
}

void OutfitShopWindow::OnCreate() {
    if (_tabs.empty()) Object().ForEachInChildren<TabView>([this](TabView& tab) { _tabs.emplace_back(tab); });
    for (const Ref<TabView>& tab : _tabs) {
        // Every page starts hidden, so a page left active in the content does not show beside the
        // default one.
        tab->Select(false);
        tab->OnWindowSelected.Subscribe(this, [this](TabView& pressed) {
            SelectTab(pressed);
            Settings::SoundHolder::PlayOneShot(_selectSound);
        });
    }
    const auto first = std::ranges::find_if(_tabs, [](const Ref<TabView>& tab) { return tab->IsDefault(); });
    if (first != _tabs.end()) SelectTab(**first);
}

void OutfitShopWindow::SelectTab(TabView& tab) {
    // Turning the current tab off before the new one on keeps a second press on the same tab from
    // hiding its page.
    if (_currentTab) _currentTab->Select(false);
    _currentTab = tab;
    tab.Select(true);
    _tabNameText->SetKey(tab.PageNameKey());
}

void OutfitShopWindow::Disable() {
    if (!_characterOutfit) return;  // The game is ending.
    for (auto& slot : _characterOutfit->KeyOutfit()) slot.SetPreviewInfo(nullptr);
    _characterOutfit->ChangeItem();
    _characterOutfit->Save();
}

}  // namespace Cragspire::UI
