#include "character/cameras/camera_3d.h"
#include "economy/power_ups/rocket_launcher_bonus.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/cameras/camera.h"
#include "levels/player/dead_zone.h"
#include "special_levels/prison/activation/lift_action.h"
#include "special_levels/prison/boss/boss_health.h"
#include "special_levels/prison/boss/chase_trigger.h"
#include "special_levels/prison/boss/rocket_missile.h"
#include "special_levels/prison/win_trigger.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using namespace Engine;
namespace Prison = Cragspire::Levels::Prison;

/// Follows the prison's course, but waits for the lift and for rolling balls, and fights the boss.
/// Given a point to strike, its goal is one missile fired there and landed.
class PrisonPilot final : public Pilot {
public:
    PrisonPilot(World& world, Prison::WinTrigger& finish, std::optional<int> savePoint,
                std::optional<Vec3> strike = std::nullopt)
        : _world(world),
          _savePoint(savePoint),
          _strike(strike),
          _course(MakeCoursePilot(world, savePoint)),
          _finish(finish),
          _lift(world.Find<Prison::LiftAction>()),
          _boss(world.Find<Prison::BossHealth>()),
          _arena(world.Find<Prison::ChaseTrigger>()),
          _launcher(world.Find<Cragspire::Bonus::RocketLauncherBonus>(Include::Inactive)) {}

    bool Fly(Player& player, Controls& controls) override {
        if (!_finish->Object().IsActiveSelf()) return true;
        if (_launcher->IsActive()) {
            _course.reset();
            return Fight(player, controls);
        }
        if (!_course) _course = MakeCoursePilot(_world, _savePoint);
        if (player.isGrounded() && (IsLiftAway(player) || IsBallAhead(player))) return false;
        return _course->Fly(player, controls);
    }

    std::string Where() const override {
        if (_course) return _course->Where();
        const int health = _boss ? _boss->CurrentHealth() : 0;
        return _strike ? fmt::format("a strike at {} {} {} of the boss, at {} hit points", _strike->x, _strike->y,
                                     _strike->z, health)
                       : fmt::format("the boss, at {} hit points", health);
    }

private:
    bool IsLiftAway(const Player& player) const {
        const Vec3 way = _lift->Object().Parent()->Position() - player.position();
        const float distance = Length(Horizontal(way));
        const bool isAtShaft = std::abs(way.y) < 2 && distance > 3.4F && distance < 6;
        return isAtShaft && _lift->CurrentWorkStage != Prison::LiftAction::WorkStage::Down;
    }

    /// Whether one is about to cross the next few strides, and not the place where the player stands.
    bool IsBallAhead(const Player& player) const {
        constexpr float Clearance = 2;  // Metres.
        const Vec3 ahead = player.position() + player.Object().Forward() * 2.5F;
        for (const auto* ball : _world.FindAll<Cragspire::DestroyOnDeadZone>()) {
            const Vec3 from = ball->Object().Position();
            const Vec3 way = Horizontal(ball->Object().Get<Rigidbody>().Velocity());
            const auto passes = [&](Vec3 point) {
                const float seconds = std::clamp(Dot(point - from, way) / std::max(Dot(way, way), 0.01F), 0.0F, 2.0F);
                return Distance(from + way * seconds, point) < Clearance;
            };
            if (passes(ahead) && !passes(player.position())) return true;
        }
        return false;
    }

    /// It circles the arena, away from the boss, and fires whenever it has the boss in its sight. True once a strike
    /// has landed.
    bool Fight(const Player& player, Controls& controls) {
        constexpr float Orbit = 12;  // Metres from the middle.
        const Vec3 boss = _boss->Object().Position();
        const Vec3 out = Horizontal(player.position() - _arena->Object().Position());
        const Vec3 toBoss = Horizontal(boss - player.position());
        const Vec3 round = Cross(Axis::Up, Normalized(out));
        const Vec3 inward = Normalized(out) * (Orbit - Length(out)) / 3.0F;
        controls.Hold("Left Shift");
        if (Length(out) > Orbit + 3) {
            controls.Move(Normalized(inward));
        } else if (Length(toBoss) < 1.5F * Orbit) {
            controls.Move(Normalized(inward + (Dot(round, toBoss) > 2 ? -round : round)));
        }
        if (_strike) return Strike(controls);
        const float error =
            controls.Aim(boss + Lead(Length(toBoss)) + Axis::Up * 3.0F - Camera::Main()->Object().Position());
        if (error < 6 && _launcher->CanShoot()) controls.Press("Mouse Left");
        return false;
    }

    /// The missile leaves the muzzle along the camera's line, so it is the muzzle's line that has to meet the point.
    bool Strike(Controls& controls) {
        constexpr float Tolerance = 0.5F;  // Degrees: 10 cm at 12 m, well within a part.
        const bool isInFlight = !_world.FindAll<Prison::RocketMissile>().empty();
        if (_hasFired) return !isInFlight;
        _hasFired = _hasPressed && !_launcher->CanShoot();
        if (_hasFired) return false;

        const Vec3 from = Muzzle().Position();
        const Vec3 feet = _boss->Object().Position();
        const Vec3 towards = Normalized(Horizontal(from - feet));
        const Vec3 target = feet + Cross(Axis::Up, towards) * _strike->x + Axis::Up * _strike->y + towards * _strike->z;
        const float error = controls.Aim(target + Lead(Distance(target, from)) - from);
        if (error < Tolerance && _launcher->CanShoot() && !isInFlight) _hasPressed = controls.Press("Mouse Left");
        return false;
    }

    /// The launcher hangs in front of the camera.
    SceneObject& Muzzle() {
        const auto* camera = _world.Find<Cragspire::Camera3D>();
        if (!_muzzle && camera) _muzzle = camera->Object().FindChild("Launcher/Muzzle");
        if (!_muzzle) throw std::runtime_error("the camera holds no Launcher/Muzzle");
        return *_muzzle;
    }

    /// How far the boss walks while a missile flies that far.
    Vec3 Lead(float distance) const {
        constexpr float MissileSpeed = 30;  // Metres a second.
        return _boss->Object().Get<PathFollower>().Velocity() * (distance / MissileSpeed);
    }

    World& _world;
    std::optional<int> _savePoint;
    std::optional<Vec3> _strike;  ///< As the shooter sees the boss: to the right, up from its feet, and nearer.
    bool _hasPressed = false;
    bool _hasFired = false;
    std::unique_ptr<Pilot> _course;  ///< Null during the fight, after which it starts from wherever that ended.
    Ref<Prison::WinTrigger> _finish;
    Ref<Prison::LiftAction> _lift;
    Ref<Prison::BossHealth> _boss;
    Ref<Prison::ChaseTrigger> _arena;
    Ref<Cragspire::Bonus::RocketLauncherBonus> _launcher;
    Ref<SceneObject> _muzzle;
};

}  // namespace

std::unique_ptr<Pilot> MakePrisonPilot(Engine::World& world, std::optional<int> savePoint) {
    auto* finish = world.Find<Prison::WinTrigger>(Include::Inactive);
    return finish ? std::make_unique<PrisonPilot>(world, *finish, savePoint) : nullptr;
}

std::unique_ptr<Pilot> MakeStrikePilot(Engine::World& world, Engine::Vec3 point) {
    auto* finish = world.Find<Prison::WinTrigger>(Include::Inactive);
    if (!finish) throw std::runtime_error("there is no boss to strike in " + world.SceneName());
    return std::make_unique<PrisonPilot>(world, *finish, std::nullopt, point);
}

}  // namespace Drive
