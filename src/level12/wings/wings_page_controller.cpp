/*
 * Runs the wings page: it spawns a tile and a lock for each outfit, reacts to clicks and
 * purchases, and keeps the preview and the buttons in step with the selected tile. Tiles are
 * spawned at the first enable and kept, while their subscriptions and locks are set up again at
 * each one. A click or purchase arrives through the tile's ItemChanged in HandleItemSelection,
 * which wears a bought pair through the selection service and then updates the buttons and the
 * preview. Disabling clears the selection.
 */
#include "level12/wings/wings_page_controller.h"

#include "core/settings/sound_holder.h"
#include "economy/item_views/price_views.h"
#include "economy/items/shop_items_container.h"
#include "economy/shop/buy_button.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level12/common/number_text.h"
#include "level12/data/level12_data_holder.h"
#include "level12/wings/wing_equip_button.h"
#include "level12/wings/wing_lock_controller.h"
#include "level12/wings/wing_selection_service.h"
#include "level12/wings/wings_shop_item_view.h"

namespace Cragspire::Levels::Level_12::Wings {

WingsPageController::~WingsPageController() = default;

void WingsPageController::Describe(Fields& fields) {
    // Serves as the slot key when a purchase is worn. The equip button uses SlotKey, so both reach
    // the same slot only if this name equals it.
    fields.Required("_windowName", _windowName);
    fields.Required("_buyButtonView", _buyButtonView);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_pagesParent", _pagesParent);
    fields.Required("_baseItem", _baseItem);
    fields.Required("_equipButton", _equipButton);
    fields("_outfits", _outfits);
    fields("_clickClip", _clickClip);
    fields("_buyClip", _buyClip);
    fields("_failedClip", _failedClip);
    fields.Required("_speedMultiplierOut", _speedMultiplierOut);
    fields.Required("_nameOut", _nameOut);
    fields.Required("_wingOut", _wingOut);
    fields.Inject(_characterOutfit);
    fields.Inject(_saveLoad);
}

void WingsPageController::OnCreate() {
    // Read before a preview replaces it, because UnselectItem puts this sprite back.
    _defaultIcon = _wingOut->GetSprite();
    // The service keeps a reference to `_outfits`, which is declared before it and so is destroyed
    // after it.
    _selectionService = std::make_unique<WingSelectionService>(*_characterOutfit, *_saveLoad, _windowName, _outfits);
}

void WingsPageController::OnEnable() {
    if (_outfits.empty()) return ChangeActiveButtons(false);
    TrySpawnItems();
    for (const auto& [tile, lock] : _spawnedItems) {
        tile->ItemChanged.Subscribe(WhileEnabled(),
                                    [this](WingsShopItemView& view, bool isBuy) { HandleItemSelection(view, isBuy); });
        if (Items::ShopItem* item = tile->CurrentShopItem())
            item->OnBuyFailed.Subscribe(
                WhileEnabled(), [this](Shop::ReasonFailed) { Settings::SoundHolder::PlayOneShot(_failedClip); });
        // The lock dropped its subscriptions when it was disabled, so it needs this on each
        // opening.
        lock->Init();
    }
    SelectInitialItem();
    UpdateUIForSelectedItem();
}

void WingsPageController::OnDisable() {
    ChangeActiveButtons(false);
    UnselectItem();
    _waitIconSource.Cancel();
}

void WingsPageController::TrySpawnItems() {
    if (!_spawnedItems.empty()) return;
    for (const Ref<Items::OutfitInfo>& outfit : _outfits) {
        SceneObject& object = Instantiate(_baseItem, {.parent = _pagesParent.Get()});
        object.SetName(outfit->OutfitId());
        auto& tile = object.Get<WingsShopItemView>();
        // Gives the tile its outfit, without which the lock's RefreshState does nothing.
        tile.Build(*outfit);
        auto& lock = object.Add<WingLockController>();
        lock.Construct(*_selectionService, tile);
        _spawnedItems.emplace_back(tile, lock);
    }
}

void WingsPageController::SelectInitialItem() {
    // Two passes, so that a previewed pair on any tile wins over an active one on an earlier tile.
    WingsShopItemView* found = nullptr;
    for (const auto& [tile, lock] : _spawnedItems) {
        if (!found && _selectionService->IsPreview(*tile->AssociatedInfo())) found = tile.Get();
    }
    for (const auto& [tile, lock] : _spawnedItems) {
        if (!found && _selectionService->IsActive(*tile->AssociatedInfo())) found = tile.Get();
    }
    _speedMultiplierOut->Object().SetActive(found != nullptr);
    if (found) {
        SelectItem(found);
        // The equip button must point at the tile that reopening selects, not at the last one clicked.
        _equipButton->Init(found);
        UpdatePreview();
    }
    // With nothing selected the texts and both buttons stay hidden until a tile is chosen.
    if (!_selectedItem) ChangeActiveObjects(false);
}

void WingsPageController::UpdateUIForSelectedItem() {
    if (!_selectedItem) return;
    const std::string& id = _selectedItem->AssociatedInfo()->AssociatedItemId();
    _buyButton->SetItem(id);
    _buyButtonView->SetItem(id);
    ChangeActiveButtons(!WingSelectionService::IsBought(*_selectedItem->AssociatedInfo()));
}

void WingsPageController::HandleItemSelection(WingsShopItemView& tile, bool isBuy) {
    // Switches everything on first; the steps below then hide what does not apply. Run last, it
    // would bring back a button just hidden. With the slot present, an unbought pair ends with the
    // buy button, a bought one not worn with the equip button, and a worn one with neither.
    ChangeActiveObjects(true);
    _speedMultiplierOut->Object().SetActive(true);
    PlaySound(isBuy);
    // Must precede the equip button's Init, which compares the tile's wings with those in the
    // slot.
    if (isBuy) _selectionService->SetActive(tile.AssociatedInfo());
    if (WingSelectionService::IsBought(*tile.AssociatedInfo())) {
        ChangeActiveButtons(false);
    } else {
        ApplyPreviewSelection(tile);
    }
    _equipButton->Init(&tile);
    // Deselecting before selecting leaves the tile selected when the same one is chosen twice.
    if (_selectedItem) _selectedItem->Select(false);
    _selectedItem = tile;
    tile.Select(true);
    UpdatePreview();
}

void WingsPageController::ApplyPreviewSelection(WingsShopItemView& tile) {
    const std::string& id = tile.AssociatedInfo()->AssociatedItemId();
    _buyButton->SetItem(id);
    _buyButtonView->SetItem(id);
    ChangeActiveButtons(true);
}

void WingsPageController::SelectItem(WingsShopItemView* tile) {
    if (!tile) return;
    _selectedItem = *tile;
    tile->Select(true);
}

void WingsPageController::UnselectItem() {
    if (!_selectedItem) return;
    _selectedItem->Select(false);
    _selectedItem = nullptr;
    _wingOut->SetSprite(_defaultIcon);
}

void WingsPageController::UpdatePreview() {
    if (!_selectedItem) return;
    if (_selectedItem->IconInitialized()) {
        _wingOut->SetSprite(_selectedItem->Icon());
    } else {
        // Replaces an earlier wait, so that quick clicks on tiles still loading do not pile up
        // tasks.
        _waitIconSource.Cancel();
        _waitIconSource = Start(UpdatePreviewIconAsync());
    }
    const std::string& id = _selectedItem->AssociatedInfo()->AssociatedItemId();
    if (const auto* speeds = Level12DataHolder::ClimbSpeedData()) {
        // Without a row the text keeps its last value.
        if (const auto row = speeds->find(id); row != speeds->end())
            _speedMultiplierOut->SetText(GroupedWhole(row->second));
    }
    ShowWingName(*_nameOut, *_selectedItem->AssociatedInfo());
    _equipButton->UpdateVisible();
}

Task<> WingsPageController::UpdatePreviewIconAsync() {
    // Reads the selection on waking, not the tile that started the wait, so the icon shown belongs
    // to the current choice. Clearing the selection also ends the wait.
    co_await WaitUntil([this] { return !_selectedItem || _selectedItem->IconInitialized(); });
    if (_selectedItem) _wingOut->SetSprite(_selectedItem->Icon());
}

// Switches the buy button alone; the equip button works out its own visibility in UpdateVisible.
void WingsPageController::ChangeActiveButtons(bool isActive) {
    _buyButton->Object().SetActive(isActive);
}

void WingsPageController::ChangeActiveObjects(bool isActive) {
    _speedMultiplierOut->Object().SetActive(isActive);
    _nameOut->Object().SetActive(isActive);
    _buyButton->Object().SetActive(isActive);
    _equipButton->Object().SetActive(isActive);
}

void WingsPageController::PlaySound(bool isBuy) const {
    Settings::SoundHolder::PlayOneShot(isBuy ? _buyClip : _clickClip);
}

}  // namespace Cragspire::Levels::Level_12::Wings
