/*
 * Runs the merge control: it shows the chance for the selected kind, rolls on a click, and uses up
 * the copies. Evaluate refreshes the button and texts on enabling, on each selection and after
 * each merge. Both Evaluate and OnClick find the kind through FirstCopy and the chance through
 * ChanceFor, which relies on the sorting done in OnCreate.
 */
#include "level12/pets/inventory/merge_handler.h"

#include <algorithm>

#include "bots/utils/chance.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/content/node.h"
#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "level12/pets/inventory/inventory_data_holder.h"
#include "level12/pets/pet_save_holder.h"

namespace Cragspire::Levels::Level_12::Pet::Inventory {

using Shop::PetSaveHolder;

namespace {

/// The oldest unmerged copy of the chosen pet's kind, if a kind is chosen.
PetRef FirstCopy() {
    // Only the id and the merged flag are set in this search pattern, so pets that are already
    // merged are not used as material.
    const std::string id = InventoryDataHolder::CurrentId();
    if (id.empty()) return nullptr;
    return PetSaveHolder::GetPetData(PetSaveData{.ID = id, .IsMerged = false});
}

}  // namespace

void MergeHandler::ChanceData::Describe(Fields& fields) {
    fields.Required("Count", Count);
    fields.Required("Chance", Chance);
}

void MergeHandler::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_chanceData", _chanceData);
    fields("_successClip", _successClip);
    fields("_failClip", _failClip);
    fields("_chanceOutput", _chanceOutput);
    fields("_countOutput", _countOutput);
    fields("_chanceLocalizationKey", _chanceLocalizationKey);
    fields("_countLocalizationKey", _countLocalizationKey);
}

void MergeHandler::OnBuilt() {
    // An empty list is refused here because OnCreate calls back() on it, which is undefined for an
    // empty vector.
    if (_chanceData.empty()) throw ContentError("a merge needs at least one tier");
}

void MergeHandler::OnCreate() {
    // ChanceFor keeps the last tier that fits, so ascending order is essential. The stable sort
    // keeps tiers with equal counts in their authored order, and the later one wins.
    std::stable_sort(_chanceData.begin(), _chanceData.end(),
                     [](const ChanceData& a, const ChanceData& b) { return a.Count < b.Count; });
    _maxCount = _chanceData.back().Count;
}

void MergeHandler::OnEnable() {
    _button->OnClick.Subscribe(WhileEnabled(), [this] { OnClick(); });
    MessageModule::Message::Receive<Messages::M_Selected>().Subscribe(WhileEnabled(),
                                                                      [this](const auto&) { Evaluate(); });
    // A selection made while this was off must still be seen.
    Evaluate();
}

// With tiers of 3 copies for 30 and 5 for 60, two copies give nothing, four give 30 and nine give
// 60.
std::optional<float> MergeHandler::ChanceFor(const std::vector<ChanceData>& tiers, int copies) {
    std::optional<float> chance;
    for (const ChanceData& tier : tiers) {
        if (tier.Count <= copies) chance = tier.Chance;
    }
    return chance;
}

void MergeHandler::Evaluate() {
    const PetRef first = FirstCopy();
    const int copies = first ? PetSaveHolder::GetCount(*first) : 0;
    const std::optional<float> chance = first ? ChanceFor(_chanceData, copies) : std::nullopt;
    // Without a reachable tier the button is hidden and the texts keep their old content.
    _button->Object().SetActive(chance.has_value());
    if (!chance) return;
    _button->SetInteractable(true);
    Localization& texts = Shared<Localization>();
    // The cast drops the fraction, so 33.9 is shown as 33, while the roll in OnClick uses the full
    // value.
    if (_chanceOutput)
        _chanceOutput->SetText(
            fmt::format("{} {}%", texts.Localize(_chanceLocalizationKey), static_cast<int>(*chance)));
    // The shown count stops at the largest tier: with a top tier of 5, three copies read 3/5 and
    // seven read 5/5.
    if (_countOutput)
        _countOutput->SetText(
            fmt::format("{} {}/{}", texts.Localize(_countLocalizationKey), std::min(_maxCount, copies), _maxCount));
}

void MergeHandler::OnClick() {
    // The chance is worked out afresh: one kept from an earlier selection may belong to another kind.
    const PetRef first = FirstCopy();
    if (!first) return;
    const std::optional<float> chance = ChanceFor(_chanceData, PetSaveHolder::GetCount(*first));
    if (!chance) return;
    const PetSaveData& kind = *first;  // `first` keeps it alive while its copies go.
    // The roll decides only whether a merged pet is added and which sound plays; the removal below
    // follows either way.
    if (BotSystem::Chance::Default(*chance)) {
        PetSaveHolder::AddPet(std::make_shared<PetSaveData>(PetSaveData{.ID = kind.ID, .IsMerged = true}));
        Settings::SoundHolder::PlayOneShot(_successClip);
    } else {
        Settings::SoundHolder::PlayOneShot(_failClip);
    }
    // The limit is the largest tier's count, not that of the tier reached. With tiers of 3 and 5,
    // four copies roll at the chance for 3, yet all four may go.
    PetSaveHolder::RemovePets(kind, _maxCount);
    MessageModule::Send(Messages::M_RefreshPetInventory{});
    // The merge changes the number of copies without a new selection, so the button and texts are
    // refreshed here.
    Evaluate();
}

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
