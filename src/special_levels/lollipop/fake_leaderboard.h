#pragma once

#include "bots/spawning/bot_spawner.h"
#include "special_levels/lollipop/bots/lolipop_win_count.h"
#include "special_levels/lollipop/table_controller.h"

namespace Cragspire::Leaderboard {

/// One row of the board.
class FakeLBPlayerData final : public Component {
public:
    struct FakePlayerData {
        int Rank = 0;  ///< From 1.
        std::string Name;
        Ref<BotSystem::LolipopWinCount> Score;
        bool InTop = false;
        bool CurrentPlayer = false;
    };

    void Describe(Fields& fields) override;
    /// Fills the row and shows it. It does not follow the streak from then on.
    void Init(const FakePlayerData& data);

private:
    struct OutputData {
        Ref<Text> Rank;
        Ref<Text> Name;
        Ref<Text> Score;

        void Describe(Fields& fields);
    };

    OutputData _output;
    std::vector<Ref<Component>> _topPlayerActivityComponents;      ///< On in the top rows only.
    std::vector<Ref<Component>> _currentPlayerActivityComponents;  ///< On in the human's row only.
};

/// Which of `count` places, counted from 0, fill `rows` rows: the first ones if the human's `own` is among them, else
/// the `top` ones and those around it.
std::vector<int> PlacesToShow(int count, int own, int rows, int top);

/// Ranks the streaks of the level's bots and of the human. Nothing of it is saved.
class FakeLeaderboard final : public Component, public Levels::ILevelOrder {
public:
    void Describe(Fields& fields) override;
    int Order() const override { return 50; }
    Task<> Init() override;

private:
    using Entry = FakeLBPlayerData::FakePlayerData;

    void Rebuild();
    void Resort();
    void ShowGap(const std::vector<int>& places) const;

    Template _fakePlayerDataTemplate;
    Ref<SceneObject> _container;
    int _viewCount = 8;
    int _viewTopCount = 3;
    int _maxViews = 22;
    std::string _playerNameKey;
    /// Optional: stands between the top rows and those round the human when places between them are left out.
    Ref<SceneObject> _gapMark;
    Ref<BotSystem::BotSpawner> _botSpawner;
    Ref<BotSystem::LolipopWinCount> _playerWinCount;
    Ref<Levels::VenomLolipop::TableManager> _tableManager;

    std::vector<Entry> _entries;  ///< In the order of their places.
    std::vector<Ref<FakeLBPlayerData>> _spawnedViews;
};

}  // namespace Cragspire::Leaderboard
