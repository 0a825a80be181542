/*
 * Keeps one character's streak of won duels. A human's streak is read back from the save in
 * Construct and written through SetScore, while a bot draws a random one in OnCreate and never
 * touches the save. AddWin goes through SetScore too, so the saved values, the property that
 * others watch and the text change together.
 */
#include "special_levels/lollipop/bots/lolipop_win_count.h"

#include <limits>

#include "bots/looks/bot_view.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace Cragspire::BotSystem {
namespace {

int StoredStreak(const Save::ISaveLoad& saveLoad, std::string_view key) {
    return std::max(saveLoad.Load<int>(key), 0);
}

}  // namespace

int LolipopWinCount::BestStreak(const Save::ISaveLoad& saveLoad) {
    return StoredStreak(saveLoad, MAX_WIN_SAVE_KEY);
}

void LolipopWinCount::Describe(Fields& fields) {
    fields("_isBot", _isBot);
    fields("_label", _label);
    fields("_winCountText", _winCountText);
    fields("_minMaxRandomScore", _minMaxRandomScore);
    fields.Inject(_cameraHolder);
    fields.Inject(_saveLoad);
}

void LolipopWinCount::Construct() {
    // Sets the property directly, since SetScore would write the value just read back to the save.
    if (!_isBot) _winCount.Set(StoredStreak(*_saveLoad, CURRENT_WIN_SAVE_KEY));
}

void LolipopWinCount::OnCreate() {
    // The cast drops fractions: 0.5 to 3.9 becomes 0 to 3, which gives 0, 1 or 2.
    const glm::ivec2 range(_minMaxRandomScore);
    if (_isBot) SetScore(Rng().Range(range.x, range.y));
    if (_label) _label->SetActive(_isBot);
}

void LolipopWinCount::Update() {
    if (_isBot && _label) ShowLabelIfNear(*_label, Object(), *_cameraHolder);
}

const std::string& LolipopWinCount::BotNickname() const {
    return Object().Get<BotNicknameView>().CurrentNickname;
}

void LolipopWinCount::SetScore(int score) {
    if (!_isBot) {
        if (BestStreak(*_saveLoad) < score) _saveLoad->Save(MAX_WIN_SAVE_KEY, score);
        _saveLoad->Save(CURRENT_WIN_SAVE_KEY, score);
        _saveLoad->Push();
    }
    _winCount.Set(score);
    if (_winCountText) _winCountText->Format("{}", score);
}

void LolipopWinCount::AddWin() {
    // Capping before adding avoids overflow: a streak at the largest int stays there.
    SetScore(std::min(_winCount.Value(), std::numeric_limits<int>::max() - 1) + 1);
}

}  // namespace Cragspire::BotSystem
