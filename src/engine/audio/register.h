/*
 * Adds the audio components to a registry in a single call.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/content/registry.h"

namespace Engine {

inline void RegisterAudio(Registry& registry) {
    registry.AddAll<AudioSource, AudioListener>();
}

}  // namespace Engine
