/*
 * Works out particles only when they are painted. `Play`, `Stop` and `Clear` mostly note times;
 * `Paint` calls `Advance`, which drops the dead and spawns the births due since the last paint,
 * and then places each particle by a formula of its age, with no stepping. `_spawnedUntil` is the
 * link between paints: it marks how far births have been dealt with, so a system that went unseen
 * can catch up.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float MostParticles = 1000;

/// Gives each system a seed of its own without touching the simulation's numbers.
struct ParticleSeeds {
    Random random;
};

/// Calls `action` with each time `start + n * interval` that lies in [from, to).
template <class Action>
void ForEachBeat(double start, double interval, double from, double to, const Action& action) {
    // The range is half open, so successive windows neither repeat nor miss a beat. From 1.2 to
    // 2.1 with start 0 and interval 0.5, it calls 1.5 and 2.0.
    for (double n = std::max(std::ceil((from - start) / interval), 0.0); start + n * interval < to; ++n) {
        action(start + n * interval);
    }
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields("glyph", _glyph);
    fields("colors", _colors);
    fields("endColor", _endColor);
    fields("glow", _glow);
    fields("playOnEnable", _playOnEnable);
    fields("loop", _loop);
    fields("duration", _duration);
    fields("rate", _rate);
    fields("burst", _burst);
    fields("life", _life);
    fields("speed", _speed);
    fields("size", _size);
    fields("grow", _grow);
    fields("spread", _spread);
    fields("flat", _flat);
    fields("area", _area);
    fields("gravity", _gravity);
    fields("drag", _drag);
    fields("spin", _spin);
    fields("local", _local);
    fields("unscaled", _unscaled);
    fields("hideBeyond", _hideBeyond);
    fields.Check("colors", !_colors.empty(), "needs a colour");
    fields.Check("duration", _duration >= 0.01F, "must be at least 0.01");
    fields.Check("life", _life.x > 0 && _life.x <= _life.y, "must be above 0, the least first");
    fields.Operation("Play", [this] { Play(); });
    fields.Operation("Stop", [this] { Stop(); });
    fields.Operation("Clear", [this] { Clear(); });
}

template <class Action>
void ParticleSystem::Apply(Reach reach, const Action& action) {
    reach == Reach::Alone ? action(*this) : Object().ForEachInChildren<ParticleSystem>(action);
}

void ParticleSystem::Play(Reach reach) {
    Apply(reach, [](ParticleSystem& system) {
        if (system.IsEmitting() || !system.IsActiveAndEnabled()) return;
        system._start = system._spawnedUntil = system.Now();
        system._stop.reset();
        system._lastPosition.reset();
    });
}

void ParticleSystem::Stop(Reach reach) {
    Apply(reach, [](ParticleSystem& system) {
        // A second call keeps the first stopping time.
        if (!system._stop) system._stop = system.Now();
    });
}

void ParticleSystem::Clear(Reach reach) {
    Apply(reach, [](ParticleSystem& system) {
        system._particles.clear();
        // Births due before now but not yet painted are dropped as well; otherwise the next paint
        // would bring them back.
        system._spawnedUntil = system.Now();
    });
}

void ParticleSystem::StopAndClear(Reach reach) {
    Stop(reach);
    Clear(reach);
}

bool ParticleSystem::IsPlaying() const {
    return _start && !_stop && Now() < EmissionEnd() + _life.y;
}

bool ParticleSystem::IsEmitting() const {
    return _start && Now() < EmissionEnd();
}

double ParticleSystem::Now() const {
    return _unscaled ? Time().UnscaledNow() : Time().Now();
}

double ParticleSystem::EmissionEnd() const {
    // Reads `_start` unless the system loops, so callers make sure first that it has been played.
    return std::min<double>(_stop.value_or(Infinity), _loop ? Infinity : *_start + _duration);
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    _random = Random(Shared<ParticleSeeds>().random.Next());
    if (_playOnEnable) Play(Reach::Alone);
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    StopAndClear(Reach::Alone);
}

void ParticleSystem::Advance(double now) {
    std::erase_if(_particles, [now](const Particle& particle) { return now >= particle.birth + particle.life; });
    // Births older than the longest life would be dead by now. After 10 unseen seconds with lives
    // of at most 1, only the last second is filled in.
    const double from = std::max(_spawnedUntil, now - _life.y);
    const double to = std::min(now, EmissionEnd());
    _spawnedUntil = now;
    if (from >= to) return;

    // A loop can have particles of several rounds alive at once. The capacity reserved here is
    // also the limit at which `Spawn` stops adding.
    const float rounds = _loop ? std::ceil(_life.y / _duration) + 1 : 2;
    _particles.reserve(static_cast<size_t>(
        std::clamp(_rate * _life.y + static_cast<float>(_burst) * rounds + 2, 0.0F, MostParticles)));
    // Spreading the births along the emitter's way keeps a fast one from leaving clumps.
    const Vec3 position = Object().Position();
    // After a long gap the last position is stale, and births would be strewn along a line from
    // it.
    const Vec3 before = now - from <= Clock::MaxDelta ? _lastPosition.value_or(position) : position;
    _lastPosition = position;
    const auto spawn = [&](double birth) {
        Spawn(birth, Lerp(before, position, static_cast<float>((birth - from) / (now - from))));
    };
    if (_rate > 0) ForEachBeat(*_start, 1.0 / _rate, from, to, spawn);
    // Without a loop the range ends before the second round begins, so there is a single burst.
    ForEachBeat(*_start, _duration, from, to, [&](double birth) {
        for (int i = 0; i < _burst; ++i) spawn(birth);
    });
}

void ParticleSystem::Spawn(double birth, Vec3 emitter) {
    if (_particles.size() == _particles.capacity()) return;
    const float around = _random.Range(0.0F, 2 * Pi);
    // An even choice of height spreads directions evenly over the cap of a sphere; an even choice
    // of angle would crowd them round the axis.
    const float rise = _flat ? _random.Range(0.0F, 0.25F) : _random.Range(std::cos(Radians(_spread)), 1.0F);
    const float out = std::sqrt(std::max(1 - rise * rise, 0.0F));
    const Vec3 place = Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5F;
    Vec3 origin = place * _area * Object().WorldScale();
    Vec3 velocity = Vec3(std::cos(around) * out, rise, std::sin(around) * out) * _random.Range(_speed);
    // Local particles stay in the object's axes until `PaintParticle` places them, so they follow
    // it.
    if (!_local) {
        origin = emitter + Object().Rotation() * origin;
        velocity = Object().Rotation() * velocity;
    }
    _particles.push_back({birth, origin, velocity, _colors[_random.Index(_colors.size())], _random.Range(_life),
                          _random.Range(_size), _spin > 0 ? _random.Range(0.0F, 360.0F) : 0,
                          _random.Range(-_spin, _spin)});
}

void ParticleSystem::Paint(SpriteBatch& batch, const View& view) {
    // Returning before `Advance` leaves the births pending until the system is near again.
    if (!_start || Distance(Object().Position(), view.position) > _hideBeyond + Length(_area) / 2) return;
    const double now = Now();
    Advance(now);
    for (const Particle& particle : _particles) {
        const auto age = static_cast<float>(now - particle.birth);
        // A birth that was caught up on may already have outlived its own, shorter life.
        if (age < particle.life) PaintParticle(particle, age, batch, view);
    }
}

void ParticleSystem::PaintParticle(const Particle& particle, float age, SpriteBatch& batch, const View& view) const {
    const bool dragged = _drag > 0.01F;
    // Distance covered per unit of starting speed when drag wears it down: with drag 2 at age 1,
    // about 0.43 instead of 1. Tiny drags take the plain formula, to avoid dividing by almost
    // nothing.
    const float coasted = dragged ? (1 - std::exp(-_drag * age)) / _drag : age;
    const float fallen = _gravity * (dragged ? (age - coasted) / _drag : age * age / 2);
    Vec3 position = particle.origin + particle.velocity * coasted;
    if (_local) position = Object().Position() + Object().Rotation() * position;
    position.y -= fallen;

    const float t = age / particle.life;
    // Grows from 0.3 of its size to full in about 0.06 seconds, so it does not pop in.
    const float radius = particle.size / 2 * Lerp(1.0F, _grow, t) * Clamp01(0.3F + age * 12);
    // One that brushes the lens would cover the picture.
    const float clearance = Clamp01(Dot(position - view.position, view.Forward()) / (radius * 4) - 1);
    if (!(clearance > 0)) return;

    Color color = Lerp(particle.color, _endColor.value_or(particle.color), t);
    // The alpha falls only over the last third of the life.
    color.a *= Clamp01((1 - t) * 3) * clearance;
    const float angle = Radians(particle.angle + particle.spin * age);
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * radius;
    batch.AddGlyph(_glyph, position, view.rotation * Vec3(turn, 0), view.rotation * Vec3(-turn.y, turn.x, 0),
                   SpriteBatch::Tint(color, _glow));
}

}  // namespace Engine
