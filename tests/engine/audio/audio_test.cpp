/*
 * Checks the sound system by ear and by its own list of playing clips. A test places a source in
 * the world, steps time, then either asks the source or system what is playing or measures
 * loudness through a loopback device. That device is installed at the first measurement, so what a
 * test does before then runs without one. Measuring also advances the world, so each loudness
 * reading costs playing time.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_device.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class AudioTest : public WorldTest {
protected:
    AudioSource& MakeSource(const std::string& clip) {
        auto& source = world.CreateObject("Source").Add<AudioSource>();
        source.clip = SoundClip(clip);
        return source;
    }

    /// Plays on, and returns the loudness on the left and on the right once the mixer has settled.
    Vec2 Hear(float seconds = 0.2F) {
        // The audio system takes ownership of the device, so the raw pointer has to be fetched
        // before the move. Later calls reuse the same device.
        if (!_speakers) {
            auto device = LoopbackDevice::Open();
            _speakers = device.get();
            world.Shared<AudioSystem>().SetDevice(std::move(device));
        }
        // Room for a sixtieth of a second of interleaved stereo, with left at even indices and
        // right at odd ones. That is why the peak below is picked by i % 2.
        std::vector<float> samples(2 * LoopbackDevice::SampleRate / 60);
        Vec2 peak;
        for (int frame = 0; frame < seconds / FrameTime; ++frame) {
            Step();
            _speakers->Listen(samples);
            // The first three frames are listened to but not measured, so sound left over from
            // before a change cannot count towards the peak.
            for (size_t i = 0; frame > 2 && i < samples.size(); ++i)
                peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
        }
        return peak;
    }

    // The gap between the two thresholds keeps a faint remainder from passing as either sound or
    // silence.
    static constexpr float Audible = 0.01F;
    static constexpr float Silent = 0.001F;

private:
    // Not owned: it points into the device held by the audio system, and stays null until the
    // first measurement.
    LoopbackDevice* _speakers = nullptr;
};

// At pitch 2 the clip needs half its length. A quarter of the length plays half of it, the pause
// adds nothing, 0.2 more reaches 90%, and the last 0.1 passes the end. Were the second Play to
// start over, only 60% would be done and the final check would fail.
TEST_F(AudioTest, WithNoDeviceAClipLastsItsLengthAtItsPitchAndNotWhilePaused) {
    AudioSource& source = MakeSource("sounds/win");
    const float length = LengthOf(source.clip);
    // Game time stands still here, yet the clip must go on, so playback may not depend on the
    // scaled clock.
    world.GetClock().SetScale(0);
    source.pitch = 2;
    source.Play();
    Run(length * 0.25F);
    source.Pause();
    Run(length);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Run(length * 0.2F);
    EXPECT_TRUE(source.IsPlaying());
    Run(length * 0.1F);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapALoopAndAllStopWithTheObject) {
    AudioSource& source = MakeSource("sounds/wind_loop");
    auto& audio = world.Shared<AudioSystem>();
    source.loop = true;
    source.Play();
    source.PlayOneShot(SoundClip("sounds/coin"));
    source.PlayOneShot(SoundClip("sounds/coin"));
    EXPECT_EQ(audio.Playing().size(), 3U);
    // Long enough for the loop to wrap round and for both coins to run out, which leaves the loop
    // alone in the list.
    Run(LengthOf(source.clip) + 2);
    EXPECT_THAT(audio.Playing(), testing::ElementsAre("sounds/wind_loop"));
    EXPECT_GT(Hear().x, Audible);
    source.Object().SetActive(false);
    EXPECT_LT(Hear().x, Silent);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    auto& listener = world.CreateObject("Ears").Add<AudioListener>();
    AudioSource& source = MakeSource("sounds/engine_loop");
    source.loop = true;
    source.spatialBlend = 1;
    source.Object().SetPosition({3, 0, 0});
    source.Play();
    const Vec2 near = Hear();
    EXPECT_GT(near.y, Audible);
    EXPECT_GT(near.y, near.x * 2);

    // The listener passes the source, which is now 22 units to its left instead of 3 to its right,
    // so the louder side swaps and the level drops.
    listener.Object().SetPosition({25, 0, 0});
    const Vec2 far = Hear();
    EXPECT_GT(far.x, far.y * 2);
    EXPECT_LT(far.x, near.y / 2);

    listener.SetEnabled(false);
    EXPECT_LT(Length(Hear()), Silent);
}

TEST_F(AudioTest, MusicStreamsOnPastItsBuffersAndObeysMutePauseAndBackground) {
    AudioSource& music = MakeSource("music/menu");
    music.Play();
    // Three seconds of playing come first, so that the next measurement hears music streamed in
    // later and not just its opening.
    Hear(3);
    EXPECT_GT(Hear().x, Audible);

    // Each entry switches one kind of silence on or off. Sound must return after each, or the next
    // round would start from silence and prove nothing.
    for (const auto& silence : std::initializer_list<std::function<void(bool)>>{
             [&](bool on) { music.mute = on; },
             [&](bool on) { on ? music.Pause() : music.Resume(); },
             [&](bool on) { world.SetInBackground(on); },
         }) {
        silence(true);
        EXPECT_LT(Hear().x, Silent);
        silence(false);
        EXPECT_GT(Hear().x, Audible);
    }
}

// The content has the opening letters of an Ogg file but no usable data. The clip is named without
// its extension, while the error must give the full file name.
TEST_F(AudioTest, ADamagedFileIsNamed) {
    world.GetContent().AddFile("broken.ogg", "OggS and no more");
    EXPECT_THAT([] { LengthOf(SoundClip("broken")); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("broken.ogg")));
}

}  // namespace
}  // namespace Engine
