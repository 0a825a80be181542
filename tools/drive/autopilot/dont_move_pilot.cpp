#include "engine/physics/collider.h"
#include "special_levels/dont_move/dont_move_manager.h"
#include "special_levels/dont_move/dont_move_view.h"
#include "special_levels/dont_move/move_seeker.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using namespace Engine;
using Cragspire::Levels::DontMove::DontMoveManager;
using Cragspire::Levels::DontMove::MoveSeeker;
using Cragspire::UI::Levels::DontMove::DontMoveView;

constexpr float Overshoot = 5;  ///< Metres beyond the finish line at which it waits for the time-up.

/// Plays as a careful player would: into the pen, then across the field while the light is green, standing stock still
/// from the moment it turns red, and past the line to wait for the clock.
class DontMovePilot final : public Pilot {
public:
    DontMovePilot(World& world, MoveSeeker& seeker)
        : _seeker(seeker),
          _light(world.Find<DontMoveView>(Include::Inactive)),
          _start(world.Find<DontMoveManager>()->Object().Position()),
          _finishZ(FarEdge(seeker.Object())) {
        _hasBegun = seeker.IsStarted();
    }

    bool Fly(Player& player, Controls& controls) override {
        controls.LookAlong(Axis::Forward);
        const Vec3 at = player.position();
        if (_seeker->IsStarted()) {
            _hasBegun = true;
        } else if (_hasBegun) {
            if (at.z > _finishZ) return true;
            throw std::runtime_error("the time ran out on the field");
        }
        _where = !_hasBegun ? "the way to the pen" : at.z > _finishZ ? "beyond the line" : "the field";
        if (!_hasBegun) return WalkTo(player, controls, _start + Axis::Forward);
        if (!_light->ShowsGreen() || at.z > _finishZ + Overshoot - 1) return false;
        _where = fmt::format("the field, {:.0f} m from the line", std::ceil((_finishZ - at.z) / 10) * 10);
        return WalkTo(player, controls, {0, at.y, _finishZ + Overshoot});
    }

    std::string Where() const override { return _where; }
    /// It waits out the whole game beyond the line.
    float Patience() const override { return 120; }

private:
    static float FarEdge(const SceneObject& zone) {
        const auto& box = zone.Get<BoxCollider>();
        return zone.Position().z + box.Center().z + box.Size().z / 2;
    }

    static bool WalkTo(const Player& player, Controls& controls, Vec3 target) {
        const Vec3 way = Horizontal(target - player.position());
        if (Length(way) > 0.5F) controls.Move(Normalized(way));
        return false;
    }

    Ref<MoveSeeker> _seeker;
    Ref<DontMoveView> _light;
    Vec3 _start;
    float _finishZ;
    bool _hasBegun = false;
    std::string _where;
};

}  // namespace

std::unique_ptr<Pilot> MakeDontMovePilot(World& world, std::optional<int> /*savePoint*/) {
    MoveSeeker* seeker = world.Find<MoveSeeker>();
    return seeker ? std::make_unique<DontMovePilot>(world, *seeker) : nullptr;
}

}  // namespace Drive
