#pragma once

#include "bots/spawning/spawner_plug_ins.h"
#include "core/contracts/game_state.h"

namespace Engine {
class AudioSource;
class SphereCollider;
}  // namespace Engine

namespace Cragspire::Save {
class ISaveLoad;
}

namespace Cragspire::BotSystem {

/// The trigger with which a chasing bot catches the player.
class ManiacTrigger final : public Component {
public:
    Event<> Triggered;

    void OnTriggerEnter(Collider& other) override;
};

/// Makes a bot the chaser: it carries the trigger, dies on a restart and stands while the game is paused.
class SpawnerManiacCreatedOption final : public ISpawnerOption {
public:
    void Describe(Fields& fields) override;
    void Execute(Bot& bot) override;

private:
    Ref<ManiacTrigger> _trigger;
};

/// A sphere in which a loop plays, the louder the nearer the player is to its centre.
class ManiacAudioTrigger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Task<> PlayLoop(Ref<SceneObject> player);
    float VolumeAt(Vec3 position) const;

    float _minDistance = 0;  ///< Metres inside the sphere's surface at which the loop has faded out.
    std::string _settingsKey = "volume_effects";
    Ref<AudioSource> _audioSource;
    Ref<SphereCollider> _collider;
    Ref<Levels::IGameState> _gameState;
    Save::ISaveLoad* _saveLoad = nullptr;
    TaskHandle _playing;
};

}  // namespace Cragspire::BotSystem
