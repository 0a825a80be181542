#pragma once

#include "core/game.h"

namespace Engine {
class AudioSource;
class Container;
}  // namespace Engine

namespace Cragspire::Settings {

/// Plays the game's effects, at the effects volume. With an empty clip, or without a holder, nothing happens.
class SoundHolder : public Component {
public:
    /// The shared source of interface and effect sounds, or null.
    static AudioSource* SoundSource();
    /// Plays `clip` once on the shared source.
    static void PlayOneShot(const SoundClip& clip, float volume = 1);
    static void PlayOneShotDistance(Vec3 position, const SoundClip& clip);
    /// Loops on `parent` for `playtime` seconds.
    static void PlayOneShotDistanceLooped(SceneObject& parent, const SoundClip& clip, float playtime);
    /// A new positional source that the caller owns, or null.
    static AudioSource* SpawnDistanceSource(const Placement& placement = {});

    void Describe(Fields& fields) override;
    void Construct(Container& container);

private:
    Template _distancedSource;
    Ref<Container> _container;
};

}  // namespace Cragspire::Settings
