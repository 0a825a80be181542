/*
 * Collected figures are saved as bits of one mask, and their count separately as the scene's
 * progress. Init first restores the mask into the figures, then hands them to the spawner with the
 * spawn points. After that each figure's event sets its bit, saves, plays the clip and reports the
 * new count. GetNearestDivudud searches among the figures still left.
 */
#include "special_levels/figures/divudud_manager.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "levels/level_progress.h"
#include "special_levels/figures/divudud_spawner.h"

namespace Cragspire::Levels::Zudidaies {

uint32_t DivududManager::ByteSaver::Bit(int objectNumber) {
    if (objectNumber < 0 || objectNumber >= Bits) {
        throw std::out_of_range(fmt::format("objectNumber {} is outside 0 to {}", objectNumber, Bits - 1));
    }
    // Index 3 gives 8. The shift is unsigned so that bit 31 works like the others, although it
    // makes the signed SaveField negative.
    return 1U << static_cast<unsigned>(objectNumber);
}

bool DivududManager::ByteSaver::Read(int objectNumber) const {
    return (static_cast<uint32_t>(SaveField) & Bit(objectNumber)) != 0;
}

void DivududManager::ByteSaver::SetIndex(int objectNumber) {
    SaveField = static_cast<int>(static_cast<uint32_t>(SaveField) | Bit(objectNumber));
}

void DivududManager::ByteSaver::ClearIndexes(const std::vector<Ref<Divudud>>& figures) {
    uint32_t field = static_cast<uint32_t>(SaveField);
    // Bits of other figures survive: clearing figures 0 and 2 from a mask of 13 leaves 8.
    for (const Ref<Divudud>& figure : figures) field &= ~Bit(figure->Index());
    SaveField = static_cast<int>(field);
}

void DivududManager::Describe(Fields& fields) {
    fields("_zudidaies", _zudidaies);
    fields("_spawnPoints", _spawnPoints);
    fields("_getClip", _getClip);
    fields("OnAllZudidaiesTaken", OnAllZudidaiesTaken);
    fields("OnTakenCountUpdate", OnTakenCountUpdate);
    fields.Inject(_saveLoad);
}

void DivududManager::OnBuilt() {
    std::vector<int> indexes;
    for (const Ref<Divudud>& figure : _zudidaies) indexes.push_back(figure->Index());
    // Sorting puts equal indexes side by side, which adjacent_find relies on. Figures with the
    // same bit would be restored as taken together.
    std::ranges::sort(indexes);
    if (std::ranges::adjacent_find(indexes) != indexes.end())
        throw ContentError(Object().Name() + ": two figures share a bit of the mask");
}

void DivududManager::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
}

int DivududManager::LoadMask(const Save::ISaveLoad& saveLoad) {
    const auto stored = saveLoad.Load<int64_t>(DIVUDUD_SAVE_KEY);
    // Keeps the low 32 bits, so a mask saved as a negative int comes back unchanged: -1 gives all
    // 32 bits set.
    return static_cast<int>(static_cast<uint32_t>(stored & 0xFFFFFFFF));
}

Task<> DivududManager::Init() {
    Restore();
    // Restore has already called Destroy in this case, so there is nothing to spawn.
    if (_zudidaies.empty()) co_return;
    DivududSpawner::RandomSpawn(_spawnPoints, _zudidaies);
}

void DivududManager::Restore() {
    if (_zudidaies.empty()) return Destroy();

    _byteSaver = ByteSaver(LoadMask(*_saveLoad));
    int progress = 0;
    // Only a stored progress of 0 clears the bits; when no progress can be loaded, the mask stays
    // as it is.
    if (_saveLoad->TryLoad(SceneProgressKey(), progress) && progress == 0) {
        // A finished or reset level starts afresh. The mask is shared with the level's other variant, whose figures
        // have bits of their own: those stay.
        _byteSaver.ClearIndexes(_zudidaies);
        SaveMask();
    }

    for (const Ref<Divudud>& figure : _zudidaies) {
        figure->OnDivududGet.Subscribe(this, &DivududManager::OnDivududGet);
        // GetDivudud raises no event, so restoring neither saves again nor plays the clip, even
        // though the subscription is already in place.
        if (_byteSaver.Read(figure->Index())) figure->GetDivudud();
    }
    if (!AreAllTaken()) return;
    OnAllZudidaiesTaken.Raise();
    OnTakenCountUpdate.Raise(ZudidaiesCount());
}

void DivududManager::OnDivududGet(int index) {
    _byteSaver.SetIndex(index);
    // Comes before SaveProgress, whose Push then follows both values.
    SaveMask();
    Settings::SoundHolder::PlayOneShot(_getClip);
    const int count = TakenCount();
    SaveProgress(count);
    OnTakenCountUpdate.Raise(count);
    if (AreAllTaken()) OnAllZudidaiesTaken.Raise();
}

int DivududManager::TakenCount() const {
    return static_cast<int>(
        std::ranges::count_if(_zudidaies, [](const Ref<Divudud>& figure) { return figure->HasTaken(); }));
}

bool DivududManager::AreAllTaken() const {
    // An empty list would count as all taken, 0 of 0; Restore returns before asking.
    return TakenCount() == ZudidaiesCount();
}

void DivududManager::SaveMask() {
    _saveLoad->Save(DIVUDUD_SAVE_KEY, _byteSaver.SaveField);
}

void DivududManager::SaveProgress(int count) {
    _saveLoad->Save(SceneProgressKey(), count);
    _saveLoad->Push();
}

Divudud* DivududManager::GetNearestDivudud(Vec3 worldPos) const {
    Divudud* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Divudud>& figure : _zudidaies) {
        if (figure->HasTaken()) continue;
        const float distance = Distance(figure->Object().Position(), worldPos);
        // At equal distances the later figure in the list wins.
        if (distance > best) continue;
        best = distance;
        nearest = figure.Get();
    }
    // Null once every figure is taken, which DivududHint takes as its cue to point at the chest.
    return nearest;
}

}  // namespace Cragspire::Levels::Zudidaies
