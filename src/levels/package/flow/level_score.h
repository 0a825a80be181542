#pragma once

#include "levels/package/game/game_data.h"
#include "levels/package/required_singleton.h"

namespace MOSSGATE::StrideKit {

/// The time, the coins and the stars of this attempt at the level.
class LevelScore final : public LevelSingleton<LevelScore> {
public:
    Event<int> OnCoinsSet;
    Event<Stars> OnStarsSet;
    Event<> OnScoreLoaded;
    float time = 0;  ///< Seconds.
    bool stopTime = true;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;

    int coins() const { return m_coins; }
    void SetCoins(int value);
    /// Those of earlier plays too.
    Stars stars() const { return m_stars; }
    void CollectStar(int index);
    void ResetScore();
    /// Puts what is better than the level's record into it, and saves. Without a record it does nothing.
    void Consolidate() const;

private:
    void LoadStars();

    int m_coins = 0;
    Stars m_stars{};
};

}  // namespace MOSSGATE::StrideKit
