#pragma once

#include <limits>

#include "core/contracts/save_load.h"
#include "core/game.h"

namespace Cragspire::Levels {

namespace SaveKeys {
inline constexpr std::string_view SpeedrunStart = "LevelSpeedrun_Start";
inline constexpr std::string_view IsSpeedrun = "IsSpeedrun";
inline constexpr std::string_view SpeedrunPoint = "savePointSpeedrun";
// The older format, with one slot for all levels.
inline constexpr std::string_view LegacyLevel = "LevelToContinue";
inline constexpr std::string_view LegacyPoint = "savePoint";
inline constexpr std::string_view WasLegacyLoaded = "wasLegacyProgressLoaded";
}  // namespace SaveKeys

/// Under which the running scene keeps the highest save point reached.
inline std::string SceneProgressKey() {
    return World::Current().SceneName() + "Progress";
}

/// A level's progress under `key`, brought into its save points 0 to `last`: the file may hold any number, and what
/// is read here feeds sums, indices and the counters on screen.
inline int LoadProgress(const Save::ISaveLoad& saveLoad, std::string_view key,
                        int last = std::numeric_limits<int>::max()) {
    return std::clamp(saveLoad.Load<int>(key), 0, std::max(last, 0));
}

inline bool IsSpeedrun(const Save::ISaveLoad& saveLoad) {
    return saveLoad.Load<bool>(SaveKeys::SpeedrunStart) || saveLoad.Load<bool>(SaveKeys::IsSpeedrun);
}

/// Truncated, in single precision: 1 of 3 is 33.
inline int PercentOf(int reached, int total) {
    if (total <= 0) return 0;
    const float percent = static_cast<float>(reached) / static_cast<float>(total) * 100;
    return static_cast<int>(std::clamp(percent, -1e9F, 1e9F));
}

/// The highest save point reached in the running scene: in this run if it is a speed-run, else ever.
class LevelProgress {
public:
    LevelProgress() = default;
    explicit LevelProgress(Save::ISaveLoad& saveLoad) : _saveLoad(&saveLoad), _sceneKey(SceneProgressKey()) {}

    bool IsSpeedrun() const { return Levels::IsSpeedrun(*_saveLoad); }
    /// Within save points 0 to `last`; the level alone knows its last, so others get no more than "not below 0".
    /// It allocates nothing.
    int Reached(int last = std::numeric_limits<int>::max()) const { return LoadProgress(*_saveLoad, Key(), last); }
    /// Never lowers it, and asks for no write.
    void RaiseTo(int point) const {
        if (Reached() < point) _saveLoad->Save(Key(), point);
    }
    /// An ordinary visit that starts at the bottom, which is when an intro plays.
    bool IsFreshStart() const { return !IsSpeedrun() && Reached() == 0; }

private:
    std::string_view Key() const { return IsSpeedrun() ? SaveKeys::SpeedrunPoint : _sceneKey; }

    Save::ISaveLoad* _saveLoad = nullptr;
    std::string _sceneKey;
};

}  // namespace Cragspire::Levels
