/*
 * Fills a page with one tile for each outfit on offer and keeps the slot, the tile marks and the
 * buy button in step. Enabling finds the slot, makes the tiles and marks the worn and previewed
 * ones; disabling removes them and clears the marks. In between, a tile's event leads to
 * `OnItemChoosen`, whether from a click or from a purchase, which updates the slot first and the
 * matching mark after it, and the button last.
 */
#include "economy/outfit_shop/outfit_page_controller.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"

namespace Cragspire::UI {

void OutfitPageController::Describe(Fields& fields) {
    fields.Required("_windowName", _windowName);
    fields.Required("_buyButtonView", _buyButtonView);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_pagesParent", _pagesParent);
    fields.Required("_baseItem", _baseItem);
    fields("_outfits", _outfits);
    fields("_clickClip", _clickClip);
    fields("_buyClip", _buyClip);
    fields.Inject(_characterOutfit);
    fields.Inject(_saveLoad);
}

std::vector<Items::OutfitInfo*> OutfitPageController::Outfits() const {
    if (!_outfits) return _characterOutfit->ShopKeyInfoValueDictionary().at(_windowName);
    std::vector<Items::OutfitInfo*> outfits;
    for (const Ref<Items::OutfitInfo>& outfit : *_outfits) outfits.push_back(outfit.Get());
    return outfits;
}

void OutfitPageController::OnEnable() {
    _slot = _characterOutfit->FindSlot(_windowName);
    if (!_slot) throw ContentError(fmt::format("there is no outfit slot \"{}\"", _windowName));

    for (Items::OutfitInfo* outfit : Outfits()) AddTile(*outfit);
    // No tile matched the slot's preview, as can happen with a hand-picked list, so the first one
    // is marked; the slot itself is not changed.
    if (!_selectedItem && !_spawnedItems.empty()) {
        MarkSelected(*_spawnedItems.front());
        if (!_selectedBoughtItem) MarkWorn(*_spawnedItems.front());
    }
    RefreshBuyButton();
}

void OutfitPageController::OnDisable() {
    for (const Ref<ItemView>& tile : std::exchange(_spawnedItems, {})) {
        if (!tile) continue;
        tile->Object().SetActive(false);  // The page may be shown again before the frame ends.
        tile->Object().Destroy();
    }
    _selectedItem = _selectedBoughtItem = nullptr;
    if (_buyButton && _buyButtonView) RefreshBuyButton();
}

void OutfitPageController::AddTile(Items::OutfitInfo& outfit) {
    auto& tile = Instantiate(_baseItem, {.parent = &*_pagesParent}).Get<ItemView>();
    _spawnedItems.emplace_back(tile);
    tile.Object().SetName(outfit.OutfitId());
    tile.Build(outfit);
    // Outfits are matched by address, so the slot must hold the same objects as the list, not
    // equal copies.
    if (&outfit == &_slot->OutfitInfo()) MarkWorn(tile);
    if (&outfit == &_slot->PreviewInfo()) MarkSelected(tile);
    tile.OnItemChoosen.Subscribe(
        WhileEnabled(), [this](ItemView& chosen, bool wasJustBought) { OnItemChoosen(chosen, wasJustBought); });
}

void OutfitPageController::OnItemChoosen(ItemView& tile, bool wasJustBought) {
    Settings::SoundHolder::PlayOneShot(wasJustBought ? _buyClip : _clickClip);
    // Ownership decides, not `wasJustBought`: a click on an owned tile wears it too, while one
    // that is still locked is only previewed.
    if (tile.CurrentShopItem().IsBought()) {
        _slot->SetOutfitInfo(tile.AssociatedInfo());
        MarkWorn(tile);
        _saveLoad->Push();
    }
    _slot->SetPreviewInfo(&tile.AssociatedInfo());
    MarkSelected(tile);
    RefreshBuyButton();
}

void OutfitPageController::MarkSelected(ItemView& tile) {
    // The old mark goes first, so that choosing the same tile twice leaves it marked.
    if (_selectedItem) _selectedItem->Select(false);
    _selectedItem = tile;
    tile.Select(true);
}

void OutfitPageController::MarkWorn(ItemView& tile) {
    if (_selectedBoughtItem) _selectedBoughtItem->SetBoughtSelected(false);
    _selectedBoughtItem = tile;
    tile.SetBoughtSelected(true);
}

void OutfitPageController::RefreshBuyButton() {
    // With no selection, as after `OnDisable`, this is false and the return below keeps
    // `_selectedItem` from being dereferenced.
    const bool isForSale = _selectedItem && !_selectedItem->CurrentShopItem().IsBought();
    _buyButtonView->Object().SetActive(isForSale);
    _buyButton->Object().SetActive(isForSale);
    if (!isForSale) return;
    const std::string& itemId = _selectedItem->CurrentShopItem().LocalId();
    _buyButton->SetItem(itemId);
    _buyButtonView->SetItem(itemId);  // Last, since it hides the button again for an item that has its own.
}

}  // namespace Cragspire::UI
