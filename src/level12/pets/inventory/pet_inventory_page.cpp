/*
 * Shows the owned pets as pooled tiles and keeps a preview, the counters and the action controls
 * in step with the chosen one. Enabling runs Show, which spawns the tiles, picks one and fills the
 * preview; disabling runs Hide, which gives the tiles back to their pools. A refresh message runs
 * both, so the page is rebuilt from PetSaveHolder and not patched. `_enabledItems` pairs pets with
 * their tiles and turns a clicked tile into its pet and back. The choice itself is read through
 * InventoryDataHolder::CurrentData, so it can outlast a rebuild.
 */
#include "level12/pets/inventory/pet_inventory_page.h"

#include "core/extensions/number_format.h"
#include "economy/outfits/outfit_info.h"
#include "engine/content/fields.h"
#include "engine/content/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level12/pets/inventory/inventory_buttons.h"
#include "level12/pets/inventory/pet_inventory_item_view.h"
#include "level12/pets/pet_save_holder.h"
#include "level12/pets/pet_tables.h"

namespace Cragspire::Levels::Level_12::Pet::Inventory {

using Shop::PetSaveHolder;

// Defined here because the header only forward-declares PetInventoryItemView, while the pools
// destroyed with the page are templates over it.
PetInventoryPage::~PetInventoryPage() = default;

void PetInventoryPage::Describe(Fields& fields) {
    fields.Required("_content", _content);
    fields.Required("_poolParent", _poolParent);
    fields.Required("_baseItem", _baseItem);
    fields("_outfits", _outfits);
    fields.Required("_mergeButton", _mergeButton);
    fields.Required("_deleteButton", _deleteButton);
    fields.Required("_equipButton", _equipButton);
    fields.Required("_equipBestButton", _equipBestButton);
    fields.Required("_speedMultiplierOut", _speedMultiplierOut);
    fields.Required("_nameOut", _nameOut);
    fields.Required("_rareOut", _rareOut);
    fields.Required("_emptyText", _emptyText);
    fields.Required("_countOut", _countOut);
    fields.Required("_equipOut", _equipOut);
    fields.Required("_petIconOut", _petIconOut);
    fields.Required("_petBackgroundOut", _petBackgroundOut);
}

void PetInventoryPage::OnCreate() {
    _inventoryDataHolder = std::make_unique<InventoryDataHolder>();
    for (const Ref<Items::OutfitInfo>& outfit : _outfits) {
        // Pets find their outfit by item id, so an id may have just one; emplace refuses the
        // second.
        if (!_outfitsSort.emplace(outfit->AssociatedItemId(), outfit).second)
            throw ContentError(fmt::format("two outfits of the inventory are for \"{}\"", outfit->AssociatedItemId()));
    }
    // Takes the data holder by reference, so the holder is made first. It is also declared first,
    // hence destroyed after the service.
    _selectionService = std::make_unique<PetSelectionService>(*_inventoryDataHolder);
    // Taken before a preview can replace the sprite; SelectInitial puts it back when there are no
    // tiles.
    _defaultIcon = _petIconOut->GetSprite();
}

void PetInventoryPage::OnEnable() {
    // Without outfits no pet could get a tile, so the page neither fills itself nor listens for
    // refreshes.
    if (_outfits.empty()) return;
    Show();
    // Bound to the enabled state and not to `_shown`, which Hide resets: a refresh must not end
    // its own subscription. Hide comes first because SpawnTiles appends to `_enabledItems`.
    MessageModule::Message::Receive<Messages::M_RefreshPetInventory>().Subscribe(WhileEnabled(), [this](const auto&) {
        Hide();
        Show();
    });
}

void PetInventoryPage::OnDisable() {
    Hide();
}

// SelectInitial searches the tiles that SpawnTiles made. The closing UpdatePreview matters for an
// empty inventory, where no click is simulated and the counters would otherwise keep their old
// text.
void PetInventoryPage::Show() {
    SpawnTiles();
    SelectInitial();
    UpdatePreview();
}

void PetInventoryPage::Hide() {
    // Ends the click subscriptions made in SpawnTiles; a pooled tile that kept one would report a
    // click twice after its next use.
    _shown.Reset();
    // The exchange empties the list before the first release. The tile's outfit decides which pool
    // takes it back, so a tile without one is skipped.
    for (const auto& [pet, tile] : std::exchange(_enabledItems, {})) {
        if (tile && tile->AssociatedInfo()) PoolOf(*tile->AssociatedInfo()).Release(*tile);
    }
    _waitIconSource.Cancel();
}

// Keeps one pool per item id, since a tile is built for one outfit and later uses only run Init on
// it. The returned reference survives the adding of other pools, as std::map does not move its
// elements.
ObjectPool<PetInventoryItemView>& PetInventoryPage::PoolOf(const Items::OutfitInfo& outfit) {
    const std::string& id = outfit.AssociatedItemId();
    if (auto pool = _itemPools.find(id); pool != _itemPools.end()) return pool->second;
    Ref<Items::OutfitInfo> kind = const_cast<Items::OutfitInfo&>(outfit);
    return _itemPools
        .emplace(id, ObjectPool<PetInventoryItemView>::Policy{
                         .create = [this, kind]() -> PetInventoryItemView& {
                             SceneObject& object =
                                 Instantiate(_baseItem, {.parent = _poolParent.Get(), .active = false});
                             object.SetName(kind->OutfitId());
                             auto& tile = object.Get<PetInventoryItemView>();
                             tile.Build(*kind);
                             return tile;
                         },
                         .onGet =
                             [this](PetInventoryItemView& tile) {
                                 tile.Object().SetParent(_content.Get(), Keep::LocalPose);
                                 // Makes the tile the last child, so tiles stand in the order they
                                 // were fetched: with four children it gets index 3.
                                 tile.Object().SetSiblingIndex(_content->ChildCount() - 1);
                                 tile.Object().SetActive(true);
                             },
                         .onRelease =
                             [this](PetInventoryItemView& tile) {
                                 tile.Object().SetParent(_poolParent.Get(), Keep::LocalPose);
                                 tile.Object().SetActive(false);
                             }})
        .first->second;
}

void PetInventoryPage::SpawnTiles() {
    for (const PetRef& pet : PetSaveHolder::GetAllPetKeySorted()) {
        const auto outfit = _outfitsSort.find(pet->ID);
        // The pet stays owned and counted, only without a tile: the counter may read 5/30 above
        // four tiles.
        if (outfit == _outfitsSort.end()) {
            Log::Warning("Outfit {} not found", pet->ToString());
            continue;
        }
        PetInventoryItemView& tile = PoolOf(*outfit->second).Get();
        tile.ItemClicked.Subscribe(_shown, [this](PetInventoryItemView& clicked) { OnItemClicked(clicked); });
        tile.SetMarkActive(pet->IsEquip);
        tile.Init(*pet);
        _enabledItems.emplace_back(pet, tile);
    }
}

void PetInventoryPage::SetControlsActive(bool isActive) {
    // The two counters are not in this list, so they stay as they are with an empty inventory too.
    for (SceneObject* control :
         {&_equipButton->Object(), &_equipBestButton->Object(), &_mergeButton->Object(), &_deleteButton->Object(),
          &_speedMultiplierOut->Object(), &_nameOut->Object(), &_rareOut->Object(), &_petBackgroundOut->Object()}) {
        control->SetActive(isActive);
    }
    _emptyText->Object().SetActive(!isActive);
}

void PetInventoryPage::SelectInitial() {
    if (_enabledItems.empty()) {
        SetControlsActive(false);
        _petIconOut->SetSprite(_defaultIcon);
        return;
    }
    SetControlsActive(true);
    const PetRef current = InventoryDataHolder::CurrentData();
    // Compares pointers, so after a refresh the same pet is chosen again even beside identical
    // copies. If it is gone, the first tile takes over.
    const auto shown = std::find_if(_enabledItems.begin(), _enabledItems.end(),
                                    [&](const auto& entry) { return entry.first == current; });
    OnItemClicked(*(shown != _enabledItems.end() ? shown : _enabledItems.begin())->second);
}

void PetInventoryPage::OnItemClicked(PetInventoryItemView& tile) {
    _selectionService->SetPreview(tile.AssociatedInfo());
    const auto entry = std::find_if(_enabledItems.begin(), _enabledItems.end(),
                                    [&](const auto& shown) { return shown.second == &tile; });
    if (entry == _enabledItems.end()) return;
    // Must precede SetKey and UpdatePreview, which both work from CurrentData.
    _selectionService->SetCurrent(entry->first);
    tile.Select();
    _equipButton->SetKey(InventoryDataHolder::CurrentData(), tile);
    UpdatePreview();
}

void PetInventoryPage::UpdatePreview() {
    const std::optional<PetList> equipped = PetSaveHolder::GetEquip();
    // GetEquip gives nullopt for an empty inventory, shown as zero: "0/3" with a limit of 3.
    _equipOut->SetText(fmt::format("{}/{}", equipped ? equipped->size() : 0, PetSaveHolder::MaxEquip()));
    _countOut->SetText(fmt::format("{}/{}", PetSaveHolder::Count(), PetSaveHolder::MaxCount()));

    const PetRef pet = InventoryDataHolder::CurrentData();
    const auto entry =
        std::find_if(_enabledItems.begin(), _enabledItems.end(), [&](const auto& shown) { return shown.first == pet; });
    if (!pet || entry == _enabledItems.end() || !entry->second) return;
    PetInventoryItemView& tile = *entry->second;
    // A wait started for the previous choice could otherwise put its icon over this one.
    _waitIconSource.Cancel();
    if (tile.IconInitialized()) {
        _petIconOut->SetSprite(tile.Icon());
    } else {
        _waitIconSource = Start(WaitForIcon(tile));
    }
    _petIconOut->SetColor(tile.AssociatedInfo()->OutfitColor());
    const std::string& id = tile.AssociatedInfo()->AssociatedItemId();
    // Reads the table and not the pet's recorded Multiplier, by which the tiles are sorted.
    if (const auto* row = RewardMultiplier::FindMultipliers(id))
        _speedMultiplierOut->SetText("x" + Tools::Format(row->For(pet->IsMerged)));
    const RewardMultiplier::PetData* kind = RewardMultiplier::FindPet(id);
    if (!kind) return;
    _nameOut->SetKey(kind->NameLocalizeKey);
    const RewardMultiplier::RareData rarity = RewardMultiplier::GetRareData(*pet, kind->Rare);
    _rareOut->SetKey(rarity.LocalizeKey);
    _petBackgroundOut->SetColor(rarity.Color);
}

// Takes the Ref by value so that it lives in the coroutine and the lambda's reference stays valid
// across the wait. The wait also ends when the choice or the tile goes, hence the second test
// before the sprite is set.
Task<> PetInventoryPage::WaitForIcon(Ref<PetInventoryItemView> tile) {
    co_await WaitUntil([&] { return !InventoryDataHolder::CurrentData() || !tile || tile->IconInitialized(); });
    if (tile && InventoryDataHolder::CurrentData()) _petIconOut->SetSprite(tile->Icon());
}

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
