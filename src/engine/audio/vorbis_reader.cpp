/*
 * Decodes Ogg Vorbis bytes from memory with stb_vorbis. The constructor opens the file, notes its
 * format and rejects what the engine cannot play; each Read then carries on where the last one
 * stopped, until Rewind.
 */
#include "engine/audio/vorbis_reader.h"

#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {

VorbisReader::VorbisReader(std::string_view bytes)
    : _file(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                   nullptr, nullptr),
            stb_vorbis_close) {
    if (!_file) throw std::runtime_error("not an Ogg Vorbis file");
    const stb_vorbis_info info = stb_vorbis_get_info(_file.get());
    _channels = info.channels;
    _sampleRate = static_cast<int>(info.sample_rate);
    _frameCount = stb_vorbis_stream_length_in_samples(_file.get());
    if (_channels > 2) throw std::runtime_error("a sound must be mono or stereo");
    if (_frameCount == 0) throw std::runtime_error("the sound is empty or cut short");
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples) {
    // The limit passed in counts single samples, but the result counts frames: 16384 stereo
    // samples come back as 8192, hence the multiplication below.
    const int frames = stb_vorbis_get_samples_short_interleaved(_file.get(), _channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    return static_cast<std::size_t>(frames) * _channels;
}

void VorbisReader::Rewind() {
    stb_vorbis_seek_start(_file.get());
}

}  // namespace Engine
