/*
 * Keeps the labels of the level's screen up to date in two ways. Counts and stars are redrawn
 * together whenever one of their sources raises an event, which starts only after the score has
 * loaded. The clock has no such event and is polled in Update at a limited rate.
 */
#include "levels/package/ui/hud.h"

#include "levels/package/flow/level.h"
#include "levels/package/flow/level_score.h"
#include "levels/package/game/package_game.h"

namespace MOSSGATE::StrideKit {

void HUD::Describe(Fields& fields) {
    fields("retriesFormat", retriesFormat);
    fields("coinsFormat", coinsFormat);
    fields("healthFormat", healthFormat);
    fields.Required("retries", retries);
    fields.Required("coins", coins);
    fields.Required("health", health);
    fields.Required("timer", timer);
    fields("starsImages", starsImages);
}

void HUD::OnCreate() {
    LevelScore::Required().OnScoreLoaded.Subscribe(this, &HUD::Follow);
}

void HUD::Follow() {
    // Takes and ignores whatever arguments an event passes, so one handler fits all four events.
    const auto refresh = [this](auto...) { Refresh(); };
    LevelScore::Required().OnCoinsSet.Subscribe(this, refresh);
    LevelScore::Required().OnStarsSet.Subscribe(this, refresh);
    Game::Required().OnRetriesSet.Subscribe(this, refresh);
    Level::Required().player().health->onChange.Subscribe(this, refresh);
    // Draws the values that were set before the subscriptions existed.
    Refresh();
}

void HUD::Refresh() {
    ShowNumber(*coins, LevelScore::Required().coins(), coinsFormat);
    ShowNumber(*retries, Game::Required().retries(), retriesFormat);
    ShowNumber(*health, Level::Required().player().health->current(), healthFormat);
    ShowStars(starsImages, LevelScore::Required().stars());
}

void HUD::Update() {
    timerStep += Time().Delta();
    if (timerStep < timerRefreshRate) return;
    // The surplus is dropped: with frames of 0.04 s the label changes on every third, at 0.12 s.
    // The clock does not drift, since the time itself is read from LevelScore.
    timerStep = 0;
    timer->SetText(GameLevel::FormattedTime(LevelScore::Required().time));
}

}  // namespace MOSSGATE::StrideKit
