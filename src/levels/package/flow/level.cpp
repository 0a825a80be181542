/*
 * Drives the course of play in a level: it steps platforms and bodies, frees the player after an
 * opening delay and governs pausing. LevelStarter locks the controls, waits, and then starts the
 * clock, returns the controls and allows pauses. SuspendPlay takes controls and pausing away again
 * when play ends. LevelController only forwards named operations to the singletons, which it looks
 * up at each call.
 */
#include "levels/package/flow/level.h"

#include "character/cameras/player_camera.h"
#include "character/platforms/platform.h"
#include "levels/package/flow/level_endings.h"
#include "levels/package/flow/level_score.h"

namespace MOSSGATE::StrideKit {

void Level::OnStart() {
    // The lists are filled once, so what is created later is not stepped from here.
    for (Platform* platform : World::Current().FindAll<Platform>()) {
        platform->manualUpdate = true;  // Stepped here alone: a second step a frame would double its speed.
        m_platforms.emplace_back(platform);
    }
    for (Entity* entity : World::Current().FindAll<Entity>()) {
        entity->manualUpdate = true;
        m_entities.emplace_back(entity);
    }
}

void Level::Update() {
    // Platforms go first, so that a body standing on one meets it where it is in this frame. The
    // references are tested because an object may be gone since the start.
    for (const Ref<Platform>& platform : m_platforms) {
        if (platform && platform->IsActiveAndEnabled()) platform->PlatformUpdate();
    }
    for (const Ref<Entity>& entity : m_entities) {
        if (entity && entity->IsActiveAndEnabled()) entity->EntityUpdate();
    }
}

Player& Level::player() {
    if (!m_player) m_player = World::Current().Find<Player>();
    if (!m_player) throw std::runtime_error("the scene needs a Player");
    // The player may be asked for before it has built itself, and callers use `inputs` and
    // `controller` straight away.
    if (!m_player->inputs) m_player->Build();
    return *m_player;
}

PlayerCamera* Level::camera() const {
    return World::Current().Find<PlayerCamera>();
}

void LevelStarter::Describe(Fields& fields) {
    fields("OnStart", OnStarted);
    fields("enablePlayerDelay", enablePlayerDelay);
}

Task<> LevelStarter::Routine() {
    const auto enablePlayer = [](bool isEnabled) {
        Level::Required().player().controller->SetEnabled(isEnabled);
        Level::Required().player().inputs->SetEnabled(isEnabled);
    };
    enablePlayer(false);
    co_await Delay(enablePlayerDelay);
    LevelScore::Required().stopTime = false;
    enablePlayer(true);
    LevelPauser::Required().canPause = true;
    // Raised last, so that listeners find the clock running, the player free and pausing allowed.
    OnStarted.Raise();
}

void LevelPauser::Describe(Fields& fields) {
    fields("OnPause", OnPause);
    fields("OnUnpause", OnUnpause);
    fields("pauseScreen", pauseScreen);
}

void LevelPauser::OnCreate() {
    LevelSingleton::OnCreate();
    // Only the pauser that became the instance makes itself known, so a duplicate in the scene
    // does not take its place.
    if (instance() == this) MakeKnown();
}

void LevelPauser::Pause(bool value) {
    // A repeated value is dropped, so each event marks a real change. `canPause` bars only the way
    // into a pause; ending one always works.
    if (value == m_paused || (value && !canPause)) return;
    m_paused = value;
    Time().SetScale(value ? 0 : 1);
    if (pauseScreen && value) {
        pauseScreen->SetActive(true);
        pauseScreen->Show();
    } else if (pauseScreen) {
        pauseScreen->Hide();
    }
    (value ? OnPause : OnUnpause).Raise();
}

void SuspendPlay() {
    // This puts the time scale back to 1 if the game was paused, before the routine that follows
    // starts its delays.
    LevelPauser::Required().Pause(false);
    LevelPauser::Required().canPause = false;
    Level::Required().player().inputs->SetEnabled(false);
}

void LevelController::Describe(Fields& fields) {
    fields.Operation("Finish", [] { LevelFinisher::Required().Finish(); });
    fields.Operation("Exit", [] { LevelFinisher::Required().Exit(); });
    fields.Operation("Respawn", [](bool consumeRetries) { LevelRespawner::Required().Respawn(consumeRetries); });
    fields.Operation("Restart", [] { LevelRespawner::Required().Restart(); });
    fields.Operation("AddCoins",
                     [](int amount) { LevelScore::Required().SetCoins(LevelScore::Required().coins() + amount); });
    fields.Operation("CollectStar", [](int index) { LevelScore::Required().CollectStar(index); });
    fields.Operation("ConsolidateScore", [] { LevelScore::Required().Consolidate(); });
    fields.Operation("Pause", [](bool value) { LevelPauser::Required().Pause(value); });
}

}  // namespace MOSSGATE::StrideKit
