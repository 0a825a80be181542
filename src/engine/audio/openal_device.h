#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_device.h"

namespace Engine {

/// The system's sound output, or null, with a warning, when there is none.
std::unique_ptr<AudioDevice> OpenSpeakers();

/// The same mixer as the speakers', playing into memory so that tests can hear.
class LoopbackDevice : public AudioDevice {
public:
    static constexpr int SampleRate = 44100;
    static std::unique_ptr<LoopbackDevice> Open();

    /// Mixes the next samples, left and right in turn.
    virtual void Listen(std::span<float> samples) = 0;
};

}  // namespace Engine
