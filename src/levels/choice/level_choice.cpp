/*
 * Builds a window of level cards and answers a click on one with a level start or a panel.
 * ChooseLevelWindowBuilder makes and sorts the cards once, on creation, and hands them to
 * SelectedLevelView, which listens to them only while the window is enabled. An open level with no
 * save to decide about starts at once; otherwise the panel's widgets get the level's data and the
 * panel appears.
 */
#include "levels/choice/level_choice.h"

#include "core/extensions/object_extensions.h"
#include "core/transitions/transition_manager.h"
#include "economy/items/shop_item.h"
#include "economy/items/shop_items_container.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/injection/container.h"
#include "engine/ui/button.h"

namespace Cragspire::Tools {

void LevelInfoView::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields("_backgroundLightTransform", _backgroundLightTransform);
    fields("_lockTransform", _lockTransform);
    fields("_donateLevelsObjects", _donateLevelsObjects);
    fields.Required("_levelInfo", _levelInfo);
}

void LevelInfoView::OnEnable() {
    const bool isOpen = LevelInfo::IsLevelAvailable(_levelInfo);
    if (_backgroundLightTransform)
        _backgroundLightTransform->SetActive(_levelInfo.IsCustomAccess() && isOpen &&
                                             _levelInfo.NeedToShowAvailableBackground);
    if (_lockTransform) _lockTransform->SetActive(_levelInfo.IsCustomAccess() && !isOpen);

    Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(_levelInfo.AccessShopItemId);
    // Accepts any arguments, so the same code serves the direct call below and the OnBuy event.
    // Without an item the offer stays hidden.
    const auto showOffer = [this, item](auto&&...) {
        SetAllActive(_donateLevelsObjects, _levelInfo.IsNeedToBuyAccess() && item && !item->IsBought());
    };
    showOffer();
    if (item) item->OnBuy.Subscribe(WhileEnabled(), showOffer);
    _button->OnClick.Subscribe(WhileEnabled(), [this] { Clicked.Raise(_levelInfo); });
}

void SelectedLevelView::Describe(Fields& fields) {
    fields("_disableObjects", _disableObjects);
    fields("_views", _views);
    fields("_init", _init);
    fields.Inject(_saveLoad);
}

void SelectedLevelView::OnDisable() {
    SetAllActive(_disableObjects, false);
}

void SelectedLevelView::Subscribe() {
    // Runs each time the window is enabled, but a filled list is kept, so widgets aren't added
    // twice.
    if (_init.empty())
        std::ranges::copy(Object().FindAllInChildren<ILevelInfoInit>(Include::Inactive), std::back_inserter(_init));
    for (const Ref<LevelInfoView>& view : _views) {
        // Tied to _listening, not to the panel being enabled, because cards must answer while the
        // panel is hidden.
        view->Clicked.Subscribe(_listening, [this](const LevelInfo& info) { Show(info); });
    }
}

void SelectedLevelView::Show(const LevelInfo& info) {
    // The order matters: CheckIfHadSave can reset the save, so it must not run for a level that is
    // still locked.
    if (LevelInfo::IsLevelAvailable(info) && !CheckIfHadSave(info)) {
        return SceneLoader::TransitionManager::Instance()->Transition(info.NextScene);
    }
    for (const Ref<ILevelInfoInit>& widget : _init) {
        if (widget) widget->Init(info);
    }
    // Shown only after the widgets have their data, so they don't appear with the previous
    // level's.
    Object().SetActive(true);
}

bool SelectedLevelView::CheckIfHadSave(const LevelInfo& info) const {
    // A stored 3 brings up the panel and a stored 0 starts the level. Where continuing isn't
    // allowed, the save goes back to 0 and the level starts from the bottom.
    if (info.CanContinue) return _saveLoad->Load<int>(info.SaveKey) > 0;
    _saveLoad->Save(info.SaveKey, 0);
    _saveLoad->Push();
    return false;
}

void ChooseLevelWindowBuilder::Describe(Fields& fields) {
    fields.Required("_selectedLevelView", _selectedLevelView);
    fields("_cardsFolder", _cardsFolder);
    fields("_cardsParent", _cardsParent);
    fields.Inject(_container);
}

void ChooseLevelWindowBuilder::OnCreate() {
    if (_cardsFolder.empty()) return;
    std::vector<LevelInfoView*> cards;
    for (const std::string& id : GetContent().List(_cardsFolder)) {
        // The scene name is the part after the last slash: "cards/lvl2" gives "lvl2". Without a
        // slash, rfind's npos plus 1 wraps to 0 and the whole id is used.
        if (!GetContent().Has(SceneRef(id.substr(id.rfind('/') + 1)))) continue;
        Guarded([&] {
            cards.push_back(
                &_container->Instantiate(Template(id), {.parent = _cardsParent.Get()}).Get<LevelInfoView>());
        });
    }
    // Cards with an equal LevelIndex keep the order in which the folder listed them.
    std::ranges::stable_sort(cards, {}, [](const LevelInfoView* card) { return card->Info().LevelIndex; });
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->Object().SetSiblingIndex(i);
        _selectedLevelView->AddView(*cards[i]);
    }
}

void ChooseLevelWindowBuilder::OnEnable() {
    _selectedLevelView->Subscribe();
    _selectedLevelView->Object().SetActive(false);
}

}  // namespace Cragspire::Tools
