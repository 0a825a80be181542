/*
 * Plays at a lollipop table until a duel starts, is won or is lost, as the goal asks. Each frame
 * it reads the seat's stage and acts on it: it walks to a free table, sits down, gives up on a
 * rival who is slow to come, or taps a lollipop. The chosen table is kept from frame to frame
 * until the duel clears it.
 */
#include "tools/drive/autopilot/table_pilot.h"

#include "core/boot/full_load.h"
#include "core/windows/window_manager.h"
#include "engine/render/cameras/camera.h"
#include "special_levels/lollipop/lolipop_view.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using namespace Engine;
namespace Tables = Cragspire::Levels::VenomLolipop;
using SeatStage = Tables::TableDetector::Stage;

constexpr float AisleDistance = 6;   // Metres before a table's middle: outside its volume.
constexpr float RivalPatience = 20;  // Seconds.
constexpr int FramesBetweenTaps = 20;

void UseChairControl(Controls& controls, const std::string& key, std::string_view button) {
    Cragspire::FullLoad::IsPC() ? controls.Press(key) : controls.Tap(button);
}

}  // namespace

TablePilot::TablePilot(World& world, Goal goal, std::optional<size_t> table) : _world(world), _goal(goal) {
    const auto* manager = world.Find<Tables::TableManager>();
    if (!manager) throw std::runtime_error("there are no tables in " + world.SceneName());
    // A number past the end of the list makes `at` throw here, before any play.
    _tables = table ? std::vector{manager->Tables().at(*table)} : manager->Tables();
}

bool TablePilot::Fly(Player& player, Controls& controls) {
    if (!player.Object().IsActiveSelf()) return _goal == Goal::Lose;
    const auto& seat = player.Object().Get<Tables::TableDetector>();
    if (std::exchange(_stage, seat.CurrentStage()) != _stage) {
        _stageStart = Time().Now();
        // Half of all duels are lost, so each counts as a place of its own.
        if (_stage == SeatStage::Duel) _where = fmt::format("the duel begun at {:.0f} s", _stageStart);
    }

    // The prize window goes before the seat's stage. With another goal than a win it is only
    // claimed, so that play can go on.
    if (IsPrizeShown()) {
        if (_goal == Goal::Win) return true;
        controls.Tap("/Claim");
    } else if (_stage == SeatStage::Duel) {
        if (_goal == Goal::Seat) return true;
        // With no target, the next walk chooses a table afresh and starts again from the aisle.
        _target = nullptr;
        // A lollipop is picked only in a frame where the tap on `/Close` returns false.
        if (Time().Frame() % FramesBetweenTaps == 0 && !controls.Tap("/Close"))
            PickLolipop(*seat.CurrentTable(), controls);
    } else if (_stage == SeatStage::Waiting) {
        // Sitting down again calls another bot.
        if (Time().Now() - _stageStart > RivalPatience) UseChairControl(controls, "Q", "/Leave");
    } else if (_stage == SeatStage::Near && _target == seat.CurrentTable()) {
        // Being near some other table on the way is not enough; that case falls through to the
        // walk.
        UseChairControl(controls, "E", "/Sit");
    } else {
        WalkToTable(player, controls);
    }
    return false;
}

bool TablePilot::IsPrizeShown() const {
    const auto* windows = _world.Find<Cragspire::WindowManager>();
    return windows && std::ranges::count(windows->OpenWindowIds(), "DuelWin") > 0;
}

void TablePilot::WalkToTable(const Player& player, Controls& controls) {
    const Vec3 position = player.Object().Position();
    // A target whose chair gets taken is dropped for another. If none is free there is no input,
    // and the next frame looks again.
    if (!_target || !_target->IsSitFree()) {
        _target = ChooseTable(position);
        _isAtFront = false;
    }
    if (!_target) return;

    const SceneObject& table = _target->Object();
    const Vec3 toFront = Horizontal(table.Position() - table.Forward() * AisleDistance - position);
    // Once set it has to stay set, because walking in from the aisle takes the player away from
    // this point again.
    _isAtFront |= Length(toFront) < 1;
    // Out into the aisle first, which runs along z with the tables on either side.
    const bool isAmongTables = std::abs(position.x) > std::abs(table.Position().x) - AisleDistance + 1;
    // For a table at x = 10 the bound is 5: from x = 7 the player first heads for x = 0, and from
    // x = 4 straight for the point before the table.
    const Vec3 way = _isAtFront      ? Horizontal(table.Position() - position)
                     : isAmongTables ? Vec3(-position.x, 0, 0)
                                     : toFront;
    controls.Move(Normalized(way));
    controls.LookAlong(way);
}

TablePilot::TableController* TablePilot::ChooseTable(Vec3 from) const {
    const auto remoteness = [from](const Ref<TableController>& table) {
        return table->IsSitFree() ? Distance(from, table->Object().Position()) : Infinity;
    };
    // Taken tables are infinitely remote, so the minimum is a taken one only if all are; the check
    // below then gives null.
    const Ref<TableController>& nearest = *std::ranges::min_element(_tables, {}, remoteness);
    return nearest->IsSitFree() ? nearest.Get() : nullptr;
}

void TablePilot::PickLolipop(const TableController& table, Controls& controls) const {
    const Tables::LolipopList& lolipops = table.Duel().Lolipops();
    const Camera& camera = *Camera::Main();
    // During a blend the view still changes, so a projected point would not hold. The next tap
    // frame tries again.
    if (lolipops.empty() || camera.IsBlending()) return;
    // For `Lose` this finds the first that looks poisoned, else the first that does not. If there
    // is none, the last in the list is taken.
    const auto wanted =
        std::ranges::find(lolipops, _goal == Goal::Lose, [](const auto& one) { return one->LooksPoisoned(); });
    const Ref<Tables::LolipopView>& pick = wanted != lolipops.end() ? *wanted : lolipops.back();
    controls.TapAt(Vec2(camera.WorldToScreenPoint(pick->Object().Position())));
}

std::unique_ptr<Pilot> MakeTablePilot(World& world, std::optional<int> /*savePoint*/) {
    // The constructor throws without a manager, so this looks first and returns null to let the
    // next maker try.
    if (!world.Find<Tables::TableManager>()) return nullptr;
    return std::make_unique<TablePilot>(world, TablePilot::Goal::Win);
}

}  // namespace Drive
