/*
 * Counts the time, coins and stars of one visit and merges them into the game's record when
 * Consolidate is called. Without a game or a current level the counting still works, but nothing
 * is loaded or kept.
 */
#include "levels/package/flow/level_score.h"

#include "engine/content/fields.h"
#include "levels/package/game/package_game.h"

namespace MOSSGATE::StrideKit {
namespace {

GameLevel* CurrentRecord() {
    return Game::instance() ? Game::instance()->GetCurrentLevel() : nullptr;
}

}  // namespace

void LevelScore::Describe(Fields& fields) {
    fields("OnCoinsSet", OnCoinsSet);
    fields("OnStarsSet", OnStarsSet);
    fields("OnScoreLoaded", OnScoreLoaded);
}

void LevelScore::OnStart() {
    LoadStars();
    OnScoreLoaded.Raise();
}

void LevelScore::LoadStars() {
    if (const GameLevel* record = CurrentRecord()) m_stars = record->stars;
}

void LevelScore::Update() {
    if (!stopTime) time += Time().Delta();
}

void LevelScore::SetCoins(int value) {
    m_coins = value;
    OnCoinsSet.Raise(value);
}

void LevelScore::CollectStar(int index) {
    // An index outside the stars throws instead of writing elsewhere.
    m_stars.at(index) = true;
    OnStarsSet.Raise(m_stars);
}

void LevelScore::ResetScore() {
    time = 0;
    SetCoins(0);
    LoadStars();
}

void LevelScore::Consolidate() const {
    GameLevel* record = CurrentRecord();
    if (!record) return;
    // A recorded 0 means no time yet. Against a record of 50, a run of 42 replaces it and one of
    // 60 does not.
    if (record->time == 0 || time < record->time) record->time = time;
    record->coins = std::max(record->coins, m_coins);
    // Plain assignment loses no star, since the set began as the record's and collecting only
    // adds.
    record->stars = m_stars;
    Game::Required().RequestSaving();
}

}  // namespace MOSSGATE::StrideKit
