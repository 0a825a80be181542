#pragma once

#include "core/contracts/level_order.h"
#include "core/contracts/save_load.h"
#include "special_levels/figures/divudud.h"

namespace Cragspire::Levels::Zudidaies {

/// The figures of the level: which are collected, kept in one mask of the save store, and where the others hide.
class DivududManager final : public Component, public ILevelOrder {
public:
    static constexpr std::string_view DIVUDUD_SAVE_KEY = "Divudud_";

    /// The collected figures as bits, one for each index from 0 to 31.
    class ByteSaver {
    public:
        static constexpr int Bits = 32;

        explicit ByteSaver(int saveField) : SaveField(saveField) {}

        /// Both throw `std::out_of_range` for a number outside 0 to 31.
        bool Read(int objectNumber) const;
        void SetIndex(int objectNumber);
        /// Clears only the bits of these figures.
        void ClearIndexes(const std::vector<Ref<Divudud>>& figures);

        int SaveField = 0;

    private:
        static uint32_t Bit(int objectNumber);
    };

    Event<> OnAllZudidaiesTaken;
    Event<int> OnTakenCountUpdate;

    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void Construct(Save::ISaveLoad& saveLoad);

    int Order() const override { return 50; }
    Task<> Init() override;

    int ZudidaiesCount() const { return static_cast<int>(_zudidaies.size()); }
    int TakenCount() const;
    /// The nearest of those still to be found; on equal distances the later in the list.
    Divudud* GetNearestDivudud(Vec3 worldPos) const;
    const std::vector<Ref<Divudud>>& Figures() const { return _zudidaies; }

    /// The stored mask, of which only the low 32 bits count, so that one written as unsigned still loads.
    static int LoadMask(const Save::ISaveLoad& saveLoad);

private:
    void Restore();
    void OnDivududGet(int index);
    bool AreAllTaken() const;
    void SaveMask();
    void SaveProgress(int count);

    std::vector<Ref<Divudud>> _zudidaies;
    std::vector<Ref<ZudidaSpawnPoint>> _spawnPoints;
    SoundClip _getClip;
    Save::ISaveLoad* _saveLoad = nullptr;
    ByteSaver _byteSaver{0};
};

}  // namespace Cragspire::Levels::Zudidaies
