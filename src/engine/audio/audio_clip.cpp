/*
 * Keeps a sound's encoded bytes and works out its length in seconds, naming the clip in any
 * decoding error.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/audio/vorbis_reader.h"

namespace Engine {

AudioClip::AudioClip(std::string id, std::string bytes) : _id(std::move(id)), _bytes(std::move(bytes)) {
    try {
        // Reads the member, since `bytes` has been moved from.
        const VorbisReader reader(_bytes);
        _length = static_cast<float>(reader.FrameCount()) / static_cast<float>(reader.SampleRate());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(_id + ".ogg: " + error.what());
    }
}

}  // namespace Engine
