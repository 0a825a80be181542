#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/openal_device.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

/// Hears the game's mix as a player's speakers would, frame by frame, and measures it.
class Ear {
public:
    void Start(Session& session) {
        Engine::World& world = session.GetWorld();
        if (_on) throw std::runtime_error("already listening");
        auto& audio = world.Shared<Engine::AudioSystem>();
        // One mixer for the game's whole run: a second would lose its context as the first is closed.
        if (!_world.IsAlive()) {
            auto device = Engine::LoopbackDevice::Open();
            if (!device) throw std::runtime_error("no sound mixer could be opened");
            _device = device.get();
            _world = world;
            audio.SetDevice(std::move(device));
        }
        _heard = {};
        audio.OnPlayed.Subscribe(_listening, [this](const std::string& clip) { _heard.played.insert(clip); });
        const auto samples = static_cast<size_t>(std::lround(Engine::LoopbackDevice::SampleRate * session.FrameTime()));
        _frame.resize(2 * samples);
        world.Hooks.OnFrameEnd.Subscribe(_listening, [this] { Hear(); });
        _on = true;
    }

    static constexpr double Silence = -120;  ///< Decibels below full scale.

    /// Fails if anything clipped, or if a whole second was quieter than `quietest` decibels.
    void Stop(Engine::Json& answer, double quietest) {
        if (!_on) throw std::runtime_error("not listening");
        _on = false;
        _listening.Reset();
        EndSecond();
        const Heard& heard = _heard;
        answer.Set("peak", heard.peak);
        answer.Set("clipped", heard.clipped);
        answer.Set("rms_db", Decibels(heard.sum / static_cast<double>(std::max<int64_t>(heard.count, 1))));
        answer.Set("quietest_second_db", heard.seconds.empty() ? Silence : std::ranges::min(heard.seconds));
        answer.Set("loudest_second_db", heard.seconds.empty() ? Silence : std::ranges::max(heard.seconds));
        answer.Set("sounds", Engine::Json::Array(heard.played.begin(), heard.played.end()));
        if (heard.clipped > 0) throw std::runtime_error(fmt::format("{} samples clipped", heard.clipped));
        const double quiet = heard.seconds.empty() ? Silence : std::ranges::min(heard.seconds);
        if (quiet < quietest) throw std::runtime_error(fmt::format("a second was only {:.1f} dB loud", quiet));
    }

private:
    static constexpr int64_t SecondOfSamples = 2 * Engine::LoopbackDevice::SampleRate;  // Left and right.

    struct Heard {
        std::set<std::string> played;  ///< The clips that started.
        double peak = 0;
        int64_t clipped = 0;  ///< Samples at or past full scale.
        double sum = 0;       ///< Of the squares.
        int64_t count = 0;
        double secondSum = 0;
        int64_t secondCount = 0;
        std::vector<double> seconds;  ///< The loudness of each whole second, in decibels below full scale.
    };

    static double Decibels(double meanSquare) { return std::max(10 * std::log10(meanSquare), Silence); }

    void Hear() {
        _device->Listen(_frame);
        for (const float sample : _frame) {
            const double size = std::abs(sample);
            _heard.peak = std::max(_heard.peak, size);
            _heard.clipped += size >= 1 ? 1 : 0;
            _heard.sum += size * size;
            _heard.secondSum += size * size;
        }
        _heard.count += static_cast<int64_t>(_frame.size());
        _heard.secondCount += static_cast<int64_t>(_frame.size());
        if (_heard.secondCount >= SecondOfSamples) EndSecond();
    }

    void EndSecond() {
        // A second cut short at the end would weigh as much as a whole one.
        if (_heard.secondCount >= SecondOfSamples / 2)
            _heard.seconds.push_back(Decibels(_heard.secondSum / static_cast<double>(_heard.secondCount)));
        _heard.secondSum = 0;
        _heard.secondCount = 0;
    }

    bool _on = false;
    Engine::Lifetime _listening;  ///< Ends with the world too, should the game be launched again.
    Engine::LifeToken _world;     ///< Whose audio system owns `_device`. A relaunch makes another.
    Engine::LoopbackDevice* _device = nullptr;
    std::vector<float> _frame;
    Heard _heard;
};

}  // namespace

void AddSoundCommands(CommandTable& table) {
    auto ear = std::make_shared<Ear>();
    table.Add("listen", [ear](Call call) {
        const std::string what = call.arguments.Word();
        if (what == "on") return ear->Start(call.session);
        if (what == "off") return ear->Stop(call.answer, call.arguments.NumberOr(Ear::Silence));
        throw std::runtime_error("listen on, or listen off");
    });
}

}  // namespace Drive
