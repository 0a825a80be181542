#pragma once

#include "core/contracts/analytics_logger.h"
#include "core/contracts/wallet.h"
#include "levels/level_progress.h"

namespace Engine {
class Text;
}

namespace Cragspire {

/// What a run of one level must exceed to count, and where its best time is kept.
struct SpeedrunRules {
    std::string_view scene;
    std::string_view bestTimeKey;
    float timeNeed;  ///< Seconds; a faster run was not honest.
    int coinsNeed;   ///< Save points.
};

inline constexpr std::array<SpeedrunRules, 3> SpeedrunLevels{{
    {"lvl1", "bestTime", 240, 8},
    {"lvl2", "bestTime_lvl2", 180, 6},
    {"lvl3", "bestTime_lvl3", 180, 6},
}};

/// As minutes, seconds and thousandths: "04:07:250".
void ShowRunTime(Text& text, float seconds);

class DisableOnSpeedrun final : public Component {
public:
    void Construct(Save::ISaveLoad& saveLoad) {
        if (Levels::IsSpeedrun(saveLoad)) Object().SetActive(false);
    }
};

/// Its object exists in a speed-run only.
class EnableOnSpeedrun final : public Component {
public:
    void Construct(Save::ISaveLoad& saveLoad) { Object().SetActive(Levels::IsSpeedrun(saveLoad)); }
};

/// Ends the speed-run mode when its scene, the menu, starts; else the next level would pay and record nothing.
class EndSpeedrunMode final : public Component {
public:
    void Construct(Save::ISaveLoad& saveLoad);
};

/// The start line: the player's crossing starts the clock.
class SpeedrunStart final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SceneObject> StartTimer;
};

/// The clock, which is the finish too. It runs from its first activation, and judges the run at the player's touch.
class SpeedrunTimer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Accept();
    void SaveBestTime() const;

    int rewardCoin = 0;
    float timeNeed = 0;  ///< This and the next serve the scenes that have no rules of their own.
    int coinsNeed = 0;
    float speed = 5;      ///< Of the bobbing, in radians a second.
    float height = 0.3F;  ///< Metres up and down.
    Ref<Text> timerText;
    Ref<Text> txtEndTimeResult;
    Ref<SceneObject> canvResult;
    Ref<SceneObject> canvAnticheat;
    // A valid run hides these four.
    Ref<SceneObject> canvInterface;
    Ref<SceneObject> PauseTip;
    Ref<SceneObject> MoblieUI;
    Ref<SceneObject> PlayerPC;
    SoundClip audioStart;
    SoundClip audioPrize;
    SoundClip audioCheater;

    float timer = 0;
    float _restY = 0;
    const SpeedrunRules* _rules = nullptr;
    Save::ISaveLoad* _saveLoad = nullptr;
    IWallet* _wallet = nullptr;
    Analytics::IAnalyticsLogger* _logger = nullptr;
};

}  // namespace Cragspire
