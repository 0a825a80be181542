#pragma once

#include "engine/base/date_time.h"
#include "levels/package/game/game_data.h"
#include "levels/package/required_singleton.h"

namespace MOSSGATE::StrideKit {

/// The list of levels, the retries and the save slot that they came from. It lasts from scene to scene.
class Game final : public RequiredSingleton<Game> {
public:
    Event<int> OnRetriesSet;
    Event<> OnSavingRequested;  ///< After each save that succeeded.
    int initialRetries = 3;
    std::vector<GameLevel> levels;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    int retries() const { return m_retries; }
    void SetRetries(int value);

    /// Makes `index` the slot in use. A level that `data` lacks starts anew.
    void LoadState(int index, const GameData& data);
    GameData ToData() const;
    void RequestSaving() const;

    /// The one whose scene is running: -1, or null, for none.
    int GetCurrentLevelIndex() const { return IndexOf(World::Current().SceneName()); }
    GameLevel* GetCurrentLevel();
    int GetTotalStars() const;
    /// Neither opens a level that requires stars.
    void UnlockLevelBySceneName(const std::string& scene) { Unlock(IndexOf(scene)); }
    void UnlockNextLevel() { Unlock(GetCurrentLevelIndex() + 1); }

private:
    int IndexOf(const std::string& scene) const;
    void Unlock(int index);

    int m_retries = 0;
    int m_dataIndex = 0;
    DateTime m_createdAt;
};

/// The game's operations, for scene events.
class GameController final : public Component {
public:
    void Describe(Fields& fields) override;

    static void AddRetries(int amount) { Game::Required().SetRetries(Game::Required().retries() + amount); }
    /// Behind the transition.
    static void LoadScene(const std::string& scene);
};

}  // namespace MOSSGATE::StrideKit
