/*
 * Builds the content of a save slot, turns it into JSON and back, and adds up its records.
 * `Create` and `Game::ToData` fill the levels in the order of the game's list, and
 * `Game::LoadState` matches them by position alone. Reordering that list therefore gives stored
 * records to other levels.
 */
#include "levels/package/game/game_data.h"

#include "engine/base/json_convert.h"
#include "engine/content/fields.h"
#include "levels/package/game/package_game.h"

namespace MOSSGATE::StrideKit {
namespace {

Json WriteLevel(const LevelData& level) {
    return Json::Object{{"locked", level.locked},
                        {"coins", level.coins},
                        {"time", level.time},
                        {"stars", Json::Array(level.stars.begin(), level.stars.end())}};
}

LevelData ReadLevel(const Json& json) {
    LevelData level;
    ReadMember(json, "locked", level.locked);
    ReadMember(json, "coins", level.coins);
    ReadMember(json, "time", level.time);
    std::vector<bool> stars;
    ReadMember(json, "stars", stars);
    // The shorter length wins: two stored flags leave the third star uncollected, and of five the
    // last two are dropped.
    std::copy_n(stars.begin(), std::min(stars.size(), level.stars.size()), level.stars.begin());
    return level;
}

}  // namespace

GameData GameData::Create() {
    const Game& game = Game::Required();
    const std::string now = DateTime::Now().ToUsText();
    GameData data{.retries = game.initialRetries, .createdAt = now, .updatedAt = now};
    for (const GameLevel& level : game.levels) data.levels.push_back(level.NewData());
    return data;
}

GameData GameData::FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    GameData data;
    ReadMember(json, "retries", data.retries);
    ReadMember(json, "createdAt", data.createdAt);
    ReadMember(json, "updatedAt", data.updatedAt);
    // Without this member the list stays empty, and `Game::LoadState` then starts each level anew.
    if (const Json* stored = json.Find("levels")) {
        for (const Json& level : stored->AsArray()) data.levels.push_back(ReadLevel(level));
    }
    return data;
}

std::string GameData::ToJson() const {
    Json::Array stored;
    for (const LevelData& level : levels) stored.push_back(WriteLevel(level));
    return Json(Json::Object{{"retries", retries},
                             {"levels", std::move(stored)},
                             {"createdAt", createdAt},
                             {"updatedAt", updatedAt}})
        .Dump();
}

int GameData::TotalStars() const {
    int total = 0;
    for (const LevelData& level : levels) total += level.CollectedStars();
    return total;
}

int GameData::TotalCoins() const {
    // Summed in 64 bits, because overflow of a signed int is undefined; the narrowing waits until
    // the end.
    int64_t total = 0;
    for (const LevelData& level : levels) total += level.coins;
    return static_cast<int>(total);
}

void GameLevel::Describe(Fields& fields) {
    fields("name", name);
    fields("description", description);
    fields.Required("scene", scene);
    fields("image", image);
    fields("requiredStars", requiredStars);
    fields("locked", startsLocked);
    // Gives the list its locks before a slot is loaded. `LoadState` later replaces `locked` but
    // leaves `startsLocked` alone, so `NewData` can still tell how a new game begins.
    locked = startsLocked;
}

std::string GameLevel::FormattedTime(float seconds) {
    // Each part is floored because the format would round it: 119.75 gives 1, 59 and 75, where
    // rounding would show 2 minutes and 60 seconds.
    return fmt::format("{:.0f}'{:02.0f}\"{:02.0f}", std::floor(seconds / 60), std::floor(std::fmod(seconds, 60.0F)),
                       std::floor(std::fmod(seconds * 100, 100.0F)));
}

}  // namespace MOSSGATE::StrideKit
