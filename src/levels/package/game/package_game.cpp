/*
 * Holds the running game's state between the save slots and the scenes. `LoadState` copies a slot
 * into the list of levels, play changes the records there, and `RequestSaving` gathers them with
 * `ToData` and writes them to the slot last loaded, or to slot 0 if none was. Levels are found by
 * the name of their scene.
 */
#include "levels/package/game/package_game.h"

#include "core/scene_loaders/scene_loaders.h"
#include "engine/content/fields.h"
#include "levels/package/game/game_saver.h"

namespace MOSSGATE::StrideKit {

void Game::Describe(Fields& fields) {
    fields("OnRetriesSet", OnRetriesSet);
    fields("OnSavingRequested", OnSavingRequested);
    fields("initialRetries", initialRetries);
    fields("levels", levels);
}

void Game::OnCreate() {
    Singleton::OnCreate();
    m_createdAt = DateTime::Now();
    SetRetries(initialRetries);
}

void Game::SetRetries(int value) {
    m_retries = value;
    OnRetriesSet.Raise(value);
}

void Game::LoadState(int index, const GameData& data) {
    m_dataIndex = index;
    // Set directly, so `OnRetriesSet` is not raised by loading a slot.
    m_retries = data.retries;
    // A date that cannot be parsed becomes a default `DateTime` and does not stop the load.
    m_createdAt = DateTime::ParseUsText(data.createdAt).value_or(DateTime());
    // Goes by the game's list, not the slot's: with five levels and three records, the last two
    // start anew, and surplus records are ignored.
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i].LoadState(i < data.levels.size() ? data.levels[i] : levels[i].NewData());
}

GameData Game::ToData() const {
    GameData data{.retries = m_retries, .createdAt = m_createdAt.ToUsText(), .updatedAt = DateTime::Now().ToUsText()};
    for (const GameLevel& level : levels) data.levels.push_back(level.ToData());
    return data;
}

void Game::RequestSaving() const {
    if (GameSaver::Required().Save(ToData(), m_dataIndex)) OnSavingRequested.Raise();
}

int Game::IndexOf(const std::string& scene) const {
    const auto found = std::ranges::find(levels, scene, &GameLevel::scene);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

GameLevel* Game::GetCurrentLevel() {
    const int index = GetCurrentLevelIndex();
    // Points into `levels`, so it must not be kept across a change to that list's size.
    return index < 0 ? nullptr : &levels[index];
}

int Game::GetTotalStars() const {
    int total = 0;
    for (const GameLevel& level : levels) total += level.CollectedStarsCount();
    return total;
}

void Game::Unlock(int index) {
    // The range test takes in the -1 of an unknown scene and the step past the last level: with
    // five levels, 4 + 1 is ignored.
    if (index >= 0 && index < std::ssize(levels) && levels[index].requiredStars <= 0) levels[index].locked = false;
}

void GameController::Describe(Fields& fields) {
    fields.Operation("AddRetries", &GameController::AddRetries);
    fields.Operation("LoadScene", &GameController::LoadScene);
}

void GameController::LoadScene(const std::string& scene) {
    Hurdleland::SceneLoader::Instance()->LoadScene(scene, 0);
}

}  // namespace MOSSGATE::StrideKit
