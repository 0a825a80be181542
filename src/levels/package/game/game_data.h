#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game.h"

namespace MOSSGATE::StrideKit {

/// Which of a level's stars are collected.
using Stars = std::array<bool, 3>;

/// What a slot holds of one level.
struct LevelData {
    bool locked = false;
    int coins = 0;
    float time = 0;  ///< The best, in seconds; 0 for none.
    Stars stars{};

    int CollectedStars() const { return static_cast<int>(std::ranges::count(stars, true)); }
};

/// The content of a save slot. Its dates are in UTC, as `DateTime::ToUsText` writes them.
struct GameData {
    int retries = 0;
    std::vector<LevelData> levels;
    std::string createdAt;
    std::string updatedAt;

    /// A new game.
    static GameData Create();
    /// Throws a `JsonError`.
    static GameData FromJson(std::string_view text);
    std::string ToJson() const;

    int TotalStars() const;
    int TotalCoins() const;
};

/// A level of the game's list, and its record in the slot that is in use.
struct GameLevel : LevelData {
    static constexpr int StarsPerLevel = std::tuple_size_v<Stars>;

    std::string name;         ///< A key of the text tables.
    std::string description;  ///< Another.
    std::string scene;
    Sprite image;
    int requiredStars = 0;
    bool startsLocked = false;  ///< In a new game, whatever the slot in use has unlocked.

    void Describe(Fields& fields);

    int CollectedStarsCount() const { return CollectedStars(); }
    void LoadState(const LevelData& data) { static_cast<LevelData&>(*this) = data; }
    LevelData ToData() const { return *this; }
    LevelData NewData() const { return {.locked = startsLocked}; }

    /// 83.456 is 1'23"45.
    static std::string FormattedTime(float seconds);
};

}  // namespace MOSSGATE::StrideKit
