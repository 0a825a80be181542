#pragma once

#include <string>

namespace Engine {

/// A sound or a tune: an Ogg Vorbis file, kept packed until it is heard.
class AudioClip {
public:
    /// Throws if `bytes` are not mono or stereo Ogg Vorbis.
    AudioClip(std::string id, std::string bytes);

    const std::string& Id() const { return _id; }
    const std::string& Bytes() const { return _bytes; }
    /// Seconds.
    float Length() const { return _length; }

private:
    std::string _id;
    std::string _bytes;
    float _length = 0;
};

}  // namespace Engine
