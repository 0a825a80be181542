/*
 * Equips a chasing bot with its catch trigger, and plays a loop whose volume follows the player's
 * distance. Entering the sound's collider starts a task that sets the volume frame by frame;
 * leaving it cancels the task, and a guard inside the task stops the source.
 */
#include "bots/maniac/maniac.h"

#include "bots/core/bot.h"
#include "bots/core/core_add_ons.h"
#include "core/contracts/save_load.h"
#include "core/extensions/collider_extensions.h"
#include "engine/audio/audio_source.h"
#include "engine/base/finally.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {

void ManiacTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Triggered.Raise();
}

void SpawnerManiacCreatedOption::Describe(Fields& fields) {
    fields.Required("_trigger", _trigger);
}

void SpawnerManiacCreatedOption::Execute(Bot& bot) {
    bot.AddInHierarchy(_trigger->Object());
    bot.AddOption<BotDeadOnRestartOption>();
    bot.AddOption<BotStopOnPauseOption>();
}

void ManiacAudioTrigger::Describe(Fields& fields) {
    fields("_minDistance", _minDistance);
    fields("_settingsKey", _settingsKey);
    fields.Required("_audioSource", _audioSource);
    fields.Required("_collider", _collider);
    fields.Inject(_gameState);
    fields.Inject(_saveLoad);
}

void ManiacAudioTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !IsActiveAndEnabled()) return;
    // Cancelled first, so that a repeated entry doesn't leave two loops driving one source.
    _playing.Cancel();
    _playing = Start(PlayLoop(other.Object()), WhileEnabled());
}

void ManiacAudioTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) _playing.Cancel();
}

Task<> ManiacAudioTrigger::PlayLoop(Ref<SceneObject> player) {
    // Runs however the loop ends. It holds its own copy of the reference, so it doesn't need
    // `this`.
    const Finally stop([source = _audioSource] {
        if (source) source->Stop();
    });
    while (player) {
        if (!_audioSource->IsPlaying()) _audioSource->Play();
        _audioSource->volume = VolumeAt(player->Position());
        co_await NextFrame();
        if (!_gameState->IsPaused()) continue;
        _audioSource->Pause();
        co_await WaitUntil([this] { return !_gameState->IsPaused(); });
    }
}

float ManiacAudioTrigger::VolumeAt(Vec3 position) const {
    // With a radius of 10, a `_minDistance` of 2 and the player 4 away, remoteness is 4 / 8 = 0.5;
    // a stored setting of 0.8 then gives a volume of 0.4.
    const float remoteness =
        InverseLerp(0, _collider->Radius() - _minDistance, Distance(Object().Position(), position));
    return _saveLoad->Load<float>(_settingsKey, 1) * (1 - remoteness);
}

}  // namespace Cragspire::BotSystem
