#pragma once

#include <optional>

#include "engine/maths/random.h"
#include "engine/render/effects/effect.h"

namespace Engine {

/// A spray of sprites. The simulation only notes when it started and stopped; the particles themselves are worked out
/// when they are drawn, from random numbers of their own.
class ParticleSystem : public Effect {
public:
    /// Whether an operation also applies to the systems on the objects below.
    enum class Reach { WithChildren, Alone };

    void Describe(Fields& fields) override;

    /// Starts from the beginning, unless it is emitting already.
    void Play(Reach reach = Reach::WithChildren);
    /// Ends the emission and lets the particles live out their time.
    void Stop(Reach reach = Reach::WithChildren);
    /// Removes the particles there are.
    void Clear(Reach reach = Reach::WithChildren);
    void StopAndClear(Reach reach = Reach::WithChildren);

    /// From `Play` to `Stop`, or to the last particle's end in one that does not loop.
    bool IsPlaying() const;
    bool IsEmitting() const;
    /// Seconds of emission; of one round if it loops.
    float Duration() const { return _duration; }
    void SetColor(Color color) { _colors.assign(1, color); }

    void OnEnable() override;
    void OnDisable() override;
    void Paint(SpriteBatch& batch, const View& view) override;

private:
    struct Particle {
        double birth;
        Vec3 origin;
        Vec3 velocity;
        Color color;
        float life;
        float size;
        float angle;
        float spin;
    };

    template <class Action>
    void Apply(Reach reach, const Action& action);
    double Now() const;
    double EmissionEnd() const;
    void Advance(double now);
    void Spawn(double birth, Vec3 emitter);
    void PaintParticle(const Particle& particle, float age, SpriteBatch& batch, const View& view) const;

    Glyph _glyph = Glyph::Disc;
    std::vector<Color> _colors{Colors::White};  ///< Each particle takes one.
    std::optional<Color> _endColor;
    float _glow = 0;
    bool _playOnEnable = true;
    bool _loop = true;
    float _duration = 1;     ///< Seconds.
    float _rate = 0;         ///< Particles a second.
    int _burst = 0;          ///< Particles at the start of each round.
    Vec2 _life{0.6F, 1};     ///< Seconds; like the pairs below, the least and the most.
    Vec2 _speed{1, 2};       ///< Metres a second.
    Vec2 _size{0.2F, 0.3F};  ///< Metres.
    float _grow = 0.3F;      ///< The size at the end, as a share of that at the start.
    float _spread = 25;      ///< Degrees from the object's up; 180 is every way.
    bool _flat = false;      ///< Sends them outwards in a ring instead.
    Vec3 _area{0};           ///< The box in which they are born, in metres.
    float _gravity = 0;      ///< Metres a second squared, downwards.
    float _drag = 0;         ///< Per second.
    float _spin = 0;         ///< Degrees a second at most, either way.
    bool _local = false;     ///< They move with the object.
    bool _unscaled = false;  ///< They go on while the game is paused.
    float _hideBeyond = 90;  ///< Metres from the camera.

    std::optional<double> _start;
    std::optional<double> _stop;
    double _spawnedUntil = 0;  ///< Particles due before this have been born.
    std::optional<Vec3> _lastPosition;
    std::vector<Particle> _particles;
    Random _random;
};

}  // namespace Engine
