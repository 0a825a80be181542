/*
 * Times a speed-run and judges it at the finish. Crossing the start line activates the clock's
 * object; the clock zeroes the saved point count, adds up frame time, and compares both with the
 * level's limits when the player touches it. An accepted run shows the result, pays the reward and
 * may replace the best time, while a rejected one only shows the anticheat canvas.
 */
#include "levels/speedrun/speedrun.h"

#include "character/cameras/camera_3d.h"
#include "core/extensions/collider_extensions.h"
#include "core/extensions/object_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "levels/bob_and_spin.h"

namespace Cragspire {

void ShowRunTime(Text& text, float seconds) {
    const auto thousandths = static_cast<int64_t>(std::clamp(seconds, 0.0F, 1e9F) * 1000.0);
    // The clamp comes before the cast, since a float beyond the integer's range has no defined
    // conversion. 247.25 seconds become 247250 thousandths: 247250 / 60000 = 4 minutes, 247 % 60 =
    // 7 seconds, and 250 are left. Minutes are not wrapped into hours.
    text.Format("{:02}:{:02}:{:03}", thousandths / 60'000, thousandths / 1000 % 60, thousandths % 1000);
}

void EndSpeedrunMode::Construct(Save::ISaveLoad& saveLoad) {
    for (const std::string_view key : {Levels::SaveKeys::SpeedrunStart, Levels::SaveKeys::IsSpeedrun}) {
        // Writes only where a flag is set, so a menu entered without a speed-run leaves the store
        // untouched.
        if (saveLoad.Load<bool>(key)) saveLoad.Save(key, false);
    }
}

void SpeedrunStart::Describe(Fields& fields) {
    fields.Required("StartTimer", StartTimer);
}

void SpeedrunStart::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    Object().Destroy();
    StartTimer->SetActive(true);
}

void SpeedrunTimer::Describe(Fields& fields) {
    fields("rewardCoin", rewardCoin);
    fields("timeNeed", timeNeed);
    fields("coinsNeed", coinsNeed);
    fields("speed", speed);
    fields("height", height);
    fields.Required("timerText", timerText);
    fields.Required("txtEndTimeResult", txtEndTimeResult);
    fields.Required("canvResult", canvResult);
    fields.Required("canvAnticheat", canvAnticheat);
    fields("canvInterface", canvInterface);
    fields("PauseTip", PauseTip);
    fields("MoblieUI", MoblieUI);
    fields("PlayerPC", PlayerPC);
    fields("audioStart", audioStart);
    fields("audioPrize", audioPrize);
    fields("audioCheater", audioCheater);
    fields.Inject(_saveLoad);
    fields.Inject(_wallet);
    fields.Inject(_logger);
}

void SpeedrunTimer::OnStart() {
    _restY = Object().Position().y;
    Settings::SoundHolder::PlayOneShot(audioStart);
    _saveLoad->Save(Levels::SaveKeys::SpeedrunPoint, 0);

    const auto rules = std::ranges::find(SpeedrunLevels, World::Current().SceneName(), &SpeedrunRules::scene);
    // A scene outside the table keeps the limits that content gave it, and its null `_rules` means
    // that no best time is saved. In a listed scene the table overrides content: "lvl2" needs 180
    // and 6 whatever the fields say.
    if (rules == SpeedrunLevels.end()) return;
    _rules = &*rules;
    timeNeed = rules->timeNeed;
    coinsNeed = rules->coinsNeed;
}

void SpeedrunTimer::Update() {
    Levels::BobAndSpin(Object(), _restY, speed, height);
    timer += Time().Delta();
    ShowRunTime(*timerText, timer);
}

void SpeedrunTimer::OnTriggerEnter(Collider& other) {
    // The verdict below deactivates the object, so a further touch before it is gone is ignored
    // here and cannot pay twice.
    if (!IsPlayer(other) || !Object().IsActiveSelf()) return;
    // Both limits must be exceeded, not just met: "lvl1" takes at least 9 points and more than 240
    // seconds.
    if (_saveLoad->Load<int>(Levels::SaveKeys::SpeedrunPoint) > coinsNeed && timer > timeNeed) {
        Accept();
    } else {
        canvAnticheat->SetActive(true);
        Settings::SoundHolder::PlayOneShot(audioCheater);
    }
    Object().SetActive(false);
    Object().Destroy();
}

void SpeedrunTimer::Accept() {
    _logger->Log("speedrun_done_" + World::Current().SceneName(), Analytics::Networks::AppStats);
    canvResult->SetActive(true);
    SetAllActive(std::array{canvInterface, PauseTip, PlayerPC, MoblieUI}, false);
    // Copies the text last drawn by `Update`, so the result agrees with the clock that the player
    // saw.
    txtEndTimeResult->SetText(timerText->GetText());
    Settings::SoundHolder::PlayOneShot(audioPrize);
    Camera3D::SetCameraEnabled(false);
    _wallet->TryChangeCurrencyInt(CurrencyType::Coins, rewardCoin);
    SaveBestTime();
}

void SpeedrunTimer::SaveBestTime() const {
    if (!_rules) return;
    const auto best = _saveLoad->Load<float>(_rules->bestTimeKey);
    // 0 stands for no record. With 200 stored, a run of 190 replaces it and one of 210 does not.
    if (best == 0 || best > timer) _saveLoad->Save(_rules->bestTimeKey, timer);
}

}  // namespace Cragspire
