#include "economy/power_ups/rocket_launcher_bonus.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/cameras/camera.h"
#include "levels/player/dead_zone.h"
#include "special_levels/prison/activation/lift_action.h"
#include "special_levels/prison/boss/boss_health.h"
#include "special_levels/prison/boss/chase_trigger.h"
#include "special_levels/prison/win_trigger.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using namespace Engine;
namespace Prison = Cragspire::Levels::Prison;

/// Follows the prison's course, but waits for the lift and for rolling balls, and fights the boss.
class PrisonPilot final : public Pilot {
public:
    PrisonPilot(World& world, Prison::WinTrigger& finish, std::optional<int> savePoint)
        : _world(world),
          _savePoint(savePoint),
          _course(MakeCoursePilot(world, savePoint)),
          _finish(finish),
          _lift(world.Find<Prison::LiftAction>()),
          _boss(world.Find<Prison::BossHealth>()),
          _arena(world.Find<Prison::ChaseTrigger>()),
          _launcher(world.Find<Cragspire::Bonus::RocketLauncherBonus>(Include::Inactive)) {}

    bool Fly(Player& player, Controls& controls) override {
        if (!_finish->Object().IsActiveSelf()) return true;
        if (_launcher->IsActive()) {
            Fight(player, controls);
            _course.reset();
            return false;
        }
        if (!_course) _course = MakeCoursePilot(_world, _savePoint);
        if (player.isGrounded() && (IsLiftAway(player) || IsBallAhead(player))) return false;
        return _course->Fly(player, controls);
    }

    std::string Where() const override {
        return _course ? _course->Where()
                       : fmt::format("the boss, at {} hit points", _boss ? _boss->CurrentHealth() : 0);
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

    /// It circles the arena, away from the boss, and fires whenever it has the boss in its sight.
    void Fight(const Player& player, Controls& controls) const {
        constexpr float Orbit = 12;         // Metres from the middle.
        constexpr float MissileSpeed = 30;  // Metres a second.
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

        const Vec3 lead = _boss->Object().Get<PathFollower>().Velocity() * (Length(toBoss) / MissileSpeed);
        const float error = controls.Aim(boss + lead + Axis::Up * 3.0F - Camera::Main()->Object().Position());
        if (error < 6 && _launcher->CanShoot()) controls.Press("Mouse Left");
    }

    World& _world;
    std::optional<int> _savePoint;
    std::unique_ptr<Pilot> _course;  ///< Null during the fight, after which it starts from wherever that ended.
    Ref<Prison::WinTrigger> _finish;
    Ref<Prison::LiftAction> _lift;
    Ref<Prison::BossHealth> _boss;
    Ref<Prison::ChaseTrigger> _arena;
    Ref<Cragspire::Bonus::RocketLauncherBonus> _launcher;
};

}  // namespace

std::unique_ptr<Pilot> MakePrisonPilot(Engine::World& world, std::optional<int> savePoint) {
    auto* finish = world.Find<Prison::WinTrigger>(Include::Inactive);
    return finish ? std::make_unique<PrisonPilot>(world, *finish, savePoint) : nullptr;
}

}  // namespace Drive
