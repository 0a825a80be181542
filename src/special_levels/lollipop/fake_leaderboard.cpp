/*
 * Ranks the bots and the human by streak and shows a part of that ranking in a fixed set of rows.
 * Init creates the rows once and subscribes to the spawner and the tables. A change among the bots
 * leads to Rebuild, which collects the entries anew and ends in Resort; a finished duel needs
 * Resort alone. Resort sorts, numbers the places, lets PlacesToShow pick which of them appear, and
 * refills the rows.
 */
#include "special_levels/lollipop/fake_leaderboard.h"

#include "bots/core/bot.h"
#include "engine/content/fields.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace Cragspire::Leaderboard {

void FakeLBPlayerData::OutputData::Describe(Fields& fields) {
    fields("Rank", Rank);
    fields("Name", Name);
    fields("Score", Score);
}

void FakeLBPlayerData::Describe(Fields& fields) {
    fields("_output", _output);
    fields("_topPlayerActivityComponents", _topPlayerActivityComponents);
    fields("_currentPlayerActivityComponents", _currentPlayerActivityComponents);
}

void FakeLBPlayerData::Init(const FakePlayerData& data) {
    if (_output.Rank) _output.Rank->Format("{}", data.Rank);
    if (_output.Name) _output.Name->SetText(data.Name);
    if (_output.Score) _output.Score->Format("{}", data.Score->WinCount().Value());
    for (const Ref<Component>& mark : _topPlayerActivityComponents) mark->SetEnabled(data.InTop);
    for (const Ref<Component>& mark : _currentPlayerActivityComponents) mark->SetEnabled(data.CurrentPlayer);
    Object().SetActive(true);
}

// With 20 places, 8 rows, 3 of them top ones, and the human at 10, the gap is min(10 + 2 + 1, 20)
// - 8 = 5, so the rows show 0, 1, 2 and 8 to 12. For the human at 19 the cap at count makes the
// gap 12, and the lower rows show 15 to 19 instead of running past the end.
std::vector<int> PlacesToShow(int count, int own, int rows, int top) {
    const int around = rows - top;
    // How many places are left out below the top ones.
    const int gap = own < rows ? 0 : std::min(own + around / 2 + 1, count) - rows;
    std::vector<int> places;
    for (int row = 0; row < std::min(rows, count); ++row) places.push_back(row < top ? row : row + gap);
    return places;
}

void FakeLeaderboard::Describe(Fields& fields) {
    fields.Required("_fakePlayerDataTemplate", _fakePlayerDataTemplate);
    fields.Required("_container", _container);
    fields("_viewCount", _viewCount);
    fields("_viewTopCount", _viewTopCount);
    fields("_maxViews", _maxViews);
    // Resort takes one ready row per place and creates none, so there must be at least as many
    // rows as it may show.
    fields.Check("_maxViews", _maxViews >= _viewCount, "must not be less than _viewCount");
    fields.Required("_playerNameKey", _playerNameKey);
    fields("_gapMark", _gapMark);
    fields.Required("_botSpawner", _botSpawner);
    fields.Required("_playerWinCount", _playerWinCount);
    fields.Required("_tableManager", _tableManager);
}

Task<> FakeLeaderboard::Init() {
    co_await NextFrame();
    for (int i = 0; i < _maxViews; ++i) {
        _spawnedViews.emplace_back(
            Instantiate(_fakePlayerDataTemplate, {.parent = &*_container}).Get<FakeLBPlayerData>());
    }
    // A bot is listed before it has its name, so the last one needs another look.
    _botSpawner->OnBotSpawnComplete.Subscribe(this, &FakeLeaderboard::Rebuild);
    _botSpawner->SpawnedBots().Subscribe(this, [this](const auto& /*bots*/) { Rebuild(); });
    // The entries refer to the live streak counters, so after a duel sorting them again is enough.
    _tableManager->OnAnyGameCompleted.Subscribe(this, &FakeLeaderboard::Resort);
}

void FakeLeaderboard::Rebuild() {
    // While the spawner counts no bots, the board stays as it was.
    if (_botSpawner->BotCount() == 0) return;
    _entries.clear();
    for (const Ref<BotSystem::Bot>& bot : _botSpawner->SpawnedBots().Value()) {
        if (auto* streak = bot->Object().Find<BotSystem::LolipopWinCount>())
            _entries.push_back({.Name = streak->BotNickname(), .Score = streak});
    }
    // Last, which puts the human behind the bots with the same streak.
    _entries.push_back({.Name = Localize(_playerNameKey), .Score = _playerWinCount, .CurrentPlayer = true});
    Resort();
}

void FakeLeaderboard::Resort() {
    // Stability matters for ties: equal streaks keep their earlier order, and the human was added
    // last.
    std::ranges::stable_sort(_entries, std::greater(),
                             [](const Entry& entry) { return entry.Score->WinCount().Value(); });
    int count = 0;
    int own = 0;
    for (Entry& entry : _entries) {
        // `own` counts from 0, as PlacesToShow expects, while Rank is raised first and so counts
        // from 1.
        if (entry.CurrentPlayer) own = count;
        entry.InTop = count < _viewTopCount;
        entry.Rank = ++count;
    }

    // The rows are filled from the first, so they always stand in the order of their places.
    for (const Ref<FakeLBPlayerData>& row : _spawnedViews) row->Object().SetActive(false);
    const std::vector<int> places = PlacesToShow(count, own, _viewCount, _viewTopCount);
    auto row = _spawnedViews.begin();
    for (const int place : places) (*row++)->Init(_entries[static_cast<size_t>(place)]);
    ShowGap(places);
}

void FakeLeaderboard::ShowGap(const std::vector<int>& places) const {
    if (!_gapMark) return;
    const auto top = static_cast<size_t>(_viewTopCount);
    // The size checks keep both indexes in range. With three top rows, places 0, 1, 2, 8 show the
    // mark because 8 is not 2 + 1, while 0, 1, 2, 3 hide it.
    const bool isShown = top > 0 && places.size() > top && places[top] != places[top - 1] + 1;
    _gapMark->SetActive(isShown);
    if (!isShown) return;
    // Last first, so that taking it out moves none of the rows.
    _gapMark->SetSiblingIndex(_container->Children().size());
    // Puts the mark directly below the last of the top rows.
    _gapMark->SetSiblingIndex(_spawnedViews[top - 1]->Object().SiblingIndex() + 1);
}

}  // namespace Cragspire::Leaderboard
