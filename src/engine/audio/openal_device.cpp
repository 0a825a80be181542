/*
 * Plays voices through OpenAL on a fixed set of channels, each with one OpenAL source. Start picks
 * a channel and either attaches a fully unpacked buffer, shared by all playings of that clip, or
 * gives the channel a ClipStream that decodes as it goes. Update has to run every frame: it
 * refills the streams, frees channels whose clip is over and carries out pauses. The speakers and
 * the loopback device share all of this and differ only in the ALC device they open.
 */
#include "engine/audio/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr std::size_t MaxVoices = 64;
/// Seconds. Longer clips are unpacked as they play: doing it at once would stall a frame and hold megabytes.
constexpr float StreamedFrom = 6;
/// About 1.5 s of stereo in all, which outlasts the longest frame: one that loads a level.
constexpr std::size_t StreamBuffers = 8;
// Counted over both channels: in stereo this is 8192 frames, or 0.19 s at 44100 Hz, and eight
// buffers make 1.5 s. Mono lasts twice as long.
constexpr std::size_t StreamBufferSamples = 16384;

// OpenAL copies the samples, so the caller may drop them afterwards.
void Upload(ALuint buffer, const VorbisReader& format, std::span<const std::int16_t> samples) {
    alBufferData(buffer, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
}

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// Keeps a source's queue filled from a long clip.
class ClipStream {
public:
    explicit ClipStream(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)), _reader(_clip->Bytes()) {
        alGenBuffers(StreamBuffers, _buffers.data());
    }
    // A copy would delete the same buffers a second time.
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;
    ~ClipStream() { alDeleteBuffers(StreamBuffers, _buffers.data()); }

    /// Returns whether anything is left to hear.
    bool Feed(ALuint source, bool loop) {
        // Played buffers must leave the queue before they can be filled again.
        for (ALint done = SourceValue(source, AL_BUFFERS_PROCESSED); done > 0; --done) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
        }
        auto queued = static_cast<std::size_t>(SourceValue(source, AL_BUFFERS_QUEUED));
        while (queued < StreamBuffers && QueueNext(source, loop)) ++queued;
        return queued > 0;
    }

private:
    bool QueueNext(ALuint source, bool loop) {
        std::array<std::int16_t, StreamBufferSamples> samples;
        std::size_t count = _reader.Read(samples);
        // Rewinds once only, so a clip that yields nothing ends the stream instead of looping here
        // for ever.
        if (count == 0 && loop) {
            _reader.Rewind();
            count = _reader.Read(samples);
        }
        if (count == 0) return false;
        // The queue gives buffers back in the order they went in, so the ninth piece can take
        // buffer 0 again.
        const ALuint buffer = _buffers[_queuedSoFar++ % StreamBuffers];
        Upload(buffer, _reader, std::span(samples).first(count));
        alSourceQueueBuffers(source, 1, &buffer);
        return true;
    }

    // Declared before the reader, which reads straight from this clip's bytes and needs them for
    // as long as it lives.
    std::shared_ptr<const AudioClip> _clip;
    VorbisReader _reader;
    std::array<ALuint, StreamBuffers> _buffers{};
    std::size_t _queuedSoFar = 0;
};

/// One OpenAL source, and the voice that has it at the moment.
struct Channel {
    ALuint source = 0;
    std::optional<VoiceId> voice;
    VoiceSettings settings;
    std::unique_ptr<ClipStream> stream;

    void Apply(const VoiceSettings& next) {
        // Kept because Update reads the pause and loop flags, and ChannelFor weighs channels by
        // loop and gain.
        settings = next;
        alSourcef(source, AL_GAIN, next.gain);
        alSourcef(source, AL_PITCH, next.pitch);
        // The listener never moves: a voice sits on a half circle in front of it.
        alSource3f(source, AL_POSITION, next.pan, 0, -std::sqrt(std::max(0.0F, 1 - next.pan * next.pan)));
        // OpenAL would repeat the queued pieces and never report them as processed; a stream loops
        // by rewinding its reader instead.
        alSourcei(source, AL_LOOPING, next.loop && !stream);
    }

    // The order matters: the source must stop before its buffers can be detached, and they must be
    // detached before the stream deletes them. Rewinding, unlike stopping, leaves the source in
    // its initial state, so that the next clip's first Update does not take it for one that has
    // finished.
    void Free() {
        alSourceRewind(source);
        alSourcei(source, AL_BUFFER, 0);
        stream.reset();
        voice.reset();
    }

    /// Frees the channel when its clip is over; otherwise has it playing or paused, as it should be.
    void Update(bool suspended) {
        const ALint state = SourceValue(source, AL_SOURCE_STATE);
        // A stream is over when its queue is empty, not when the source stops, since a source also
        // stops if a long frame lets the queue run dry. In that case the play call below starts it
        // again.
        if (stream ? !stream->Feed(source, settings.loop) : state == AL_STOPPED) return Free();
        const bool silent = settings.paused || suspended;
        if (silent && state == AL_PLAYING) alSourcePause(source);
        if (!silent && state != AL_PLAYING) alSourcePlay(source);
    }
};

class OpenAlDevice final : public LoopbackDevice {
public:
    /// Takes over `device`.
    OpenAlDevice(ALCdevice* device, const ALCint* attributes)
        : _device(device, alcCloseDevice),
          _context(device ? alcCreateContext(device, attributes) : nullptr, alcDestroyContext) {
        // A null device gives a null context, so both failures end here.
        if (!_context || !alcMakeContextCurrent(_context.get())) throw std::runtime_error("no sound device");
        // The gain already allows for distance, so OpenAL must not weaken it again.
        alDistanceModel(AL_NONE);
        for (Channel& channel : _channels) alGenSources(1, &channel.source);
    }

    ~OpenAlDevice() override {
        for (Channel& channel : _channels) {
            channel.Free();
            alDeleteSources(1, &channel.source);
        }
        // After the sources, because a buffer cannot be deleted while a source holds it.
        for (const auto& [id, buffer] : _unpacked) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    void Start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override {
        Channel* channel = ChannelFor(settings);
        // The voice is dropped for good; later calls about its id find no channel and do nothing.
        if (!channel) return;
        channel->Free();
        channel->voice = id;
        if (clip->Length() >= StreamedFrom) {
            channel->stream = std::make_unique<ClipStream>(std::move(clip));
        } else {
            alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(Unpacked(*clip)));
        }
        // After the stream is set, because Apply looks at it to decide on looping.
        channel->Apply(settings);
        channel->Update(_suspended);
    }

    void Change(VoiceId id, const VoiceSettings& settings) override {
        // A changed pause flag takes effect at the next Update.
        if (Channel* channel = Find(id)) channel->Apply(settings);
    }

    void Stop(VoiceId id) override {
        if (Channel* channel = Find(id)) channel->Free();
    }

    void Update() override {
        for (Channel& channel : _channels) {
            if (channel.voice) channel.Update(_suspended);
        }
    }

    void SetSuspended(bool suspended) override {
        _suspended = suspended;
        Update();
    }

    void Listen(std::span<float> samples) override {
        // OpenAL counts frames, and a stereo frame is two floats: 882 floats are 441 frames.
        alcRenderSamplesSOFT(_device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    Channel* Find(std::optional<VoiceId> id) {
        const auto found = std::ranges::find(_channels, id, &Channel::voice);
        return found == _channels.end() ? nullptr : &*found;
    }

    /// A free channel, or that of the quietest passing sound if the new one matters more.
    Channel* ChannelFor(const VoiceSettings& settings) {
        if (Channel* free = Find(std::nullopt)) return free;
        // Looping comes before gain: a loop at 0.1 outweighs a passing sound at 1. On a tie the
        // new voice wins.
        const auto weight = [](const VoiceSettings& of) { return std::pair(of.loop, of.gain); };
        Channel& least = *std::ranges::min_element(_channels, {}, [&](const Channel& c) { return weight(c.settings); });
        return weight(least.settings) <= weight(settings) ? &least : nullptr;
    }

    ALuint Unpacked(const AudioClip& clip) {
        // Each clip is unpacked once, and its buffer stays until the device is destroyed.
        const auto [entry, isNew] = _unpacked.try_emplace(clip.Id());
        if (isNew) {
            VorbisReader reader(clip.Bytes());
            std::vector<std::int16_t> samples(reader.FrameCount() * reader.Channels());
            samples.resize(reader.Read(samples));
            alGenBuffers(1, &entry->second);
            Upload(entry->second, reader, samples);
        }
        return entry->second;
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
    // Declared after the device, so that it is destroyed before the device closes.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context;
    std::array<Channel, MaxVoices> _channels;
    std::map<std::string, ALuint> _unpacked;
    bool _suspended = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
    try {
        return std::make_unique<OpenAlDevice>(alcOpenDevice(nullptr), nullptr);
    } catch (const std::runtime_error&) {
        Log::Warning("No sound device was found; the game will be silent.");
        return nullptr;
    }
}

std::unique_ptr<LoopbackDevice> LoopbackDevice::Open() {
    constexpr ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};
    return std::make_unique<OpenAlDevice>(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

}  // namespace Engine
