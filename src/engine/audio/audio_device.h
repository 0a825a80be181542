#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

/// One playing of one clip. Ids are never reused.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 left to 1 right; stereo clips ignore it.
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// The loudspeakers. They only obey: nothing that the game can observe depends on them.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// A voice ends by itself at the end of its clip; calls about it are then ignored.
    virtual void Start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    virtual void Change(VoiceId id, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId id) = 0;
    /// Once a frame.
    virtual void Update() = 0;
    /// Holds every voice, while the game is in the background.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace Engine
