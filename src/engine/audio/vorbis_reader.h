#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace Engine {

/// Unpacks an Ogg Vorbis file a piece at a time. The bytes must outlive it.
class VorbisReader {
public:
    /// Throws if the bytes are not a mono or stereo sound.
    explicit VorbisReader(std::string_view bytes);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t FrameCount() const { return _frameCount; }

    /// Fills `samples`, channels interleaved, and returns how many: fewer only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _file;
    int _channels = 0;
    int _sampleRate = 0;
    std::size_t _frameCount = 0;
};

}  // namespace Engine
