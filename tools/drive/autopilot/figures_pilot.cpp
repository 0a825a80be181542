#include "core/contracts/game_state.h"
#include "engine/navigation/path_finder.h"
#include "levels/checkpoint/prize_chest.h"
#include "special_levels/figures/black_zudida.h"
#include "special_levels/figures/car/car.h"
#include "special_levels/figures/divudud_manager.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using namespace Engine;
using Cragspire::Divudud;
using Cragspire::Levels::BlackZudida;
using Cragspire::Levels::RouteAction;
using Cragspire::Levels::RouteStep;
using Cragspire::Levels::StepRunner;
using Cragspire::Levels::Car::CarCollision;
using Cragspire::Levels::Zudidaies::DivududManager;

/// Walks the town by its paths, as a player who has learnt the map: to the nearest figure still hidden, onto the toy
/// truck for the one that rides it, and at the end to the chest. Played to the win, it also fetches the black figure on
/// the way, as one who knows its hiding places would. With a save point N it stops once N are found.
class FiguresPilot final : public Pilot {
public:
    FiguresPilot(World& world, DivududManager& figures, std::optional<int> count)
        : _level(world.Find<Cragspire::Levels::IGameState>()),
          _figures(figures),
          _origin(*figures.Object().Parent()),
          _chest(world.Find<Cragspire::Prize_Chest>(Include::Inactive)->Object()),
          _station(world.FindObject("World/Toys/Station")),
          _black(count ? nullptr : world.Find<BlackZudida>()),
          _count(count) {
        if (count && (*count < 0 || *count > figures.ZudidaiesCount()))
            throw std::runtime_error(fmt::format("there are not {} figures", *count));
    }

    bool Fly(Player& player, Controls& controls) override {
        if (_count ? _figures.TakenCount() >= *_count : _level->IsGameEnd()) return true;
        // The cut scene has no window. The black figure's has, and so has the hunter's catch.
        if (_level->IsPaused()) {
            if (controls.Tap("LevelUnlocked/Frame/Content/Ok") || controls.Tap("Buttons/Continue")) return false;
            if (controls.Tap("Buttons/Restart") && !std::exchange(_isCaught, true) && ++_catches > CatchesAllowed)
                throw std::runtime_error("the hunter keeps catching it, on " + Where());
            return false;
        }
        _isCaught = false;
        const Vec3 feet = player.position() - Axis::Up * (player.height() / 2);

        if (RideOrBoard(player, controls)) return false;
        const Vec3 goal = Goal(feet);
        const bool isDue = !_runner || Distance(goal, _goal) > 1 || (_secondsOnPath += Time().Delta()) > 3;
        if (isDue && player.isGrounded()) Plan(player, feet, goal);
        Unstick(player, feet, controls);
        while (_runner) {
            if (const auto input = _runner->Tick()) {
                controls.Follow(*input);
                // Running, it would overshoot the corners of the planks.
                if (_corner + 1 >= _corners.size() || Distance(player.position(), _corners[_corner]) > 12)
                    controls.Hold("Left Shift");
                controls.LookAlong(input->move);
                return false;
            }
            NextCorner(player);
        }
        return false;
    }

    std::string Where() const override {
        const std::string goal = _target ? _target->Object().Name() : IsBlackDue() ? "the black figure" : "the chest";
        return _catches ? fmt::format("the way to {}, caught {} times", goal, _catches) : "the way to " + goal;
    }
    float Patience() const override { return 90; }

private:
    static constexpr int CatchesAllowed = 8;

    static bool IsAt(Vec3 feet, Vec3 place) {
        return Length(Horizontal(feet - place)) < 1 && std::abs(feet.y - place.y) < 1.5F;
    }

    /// The black figure is found by touch, and hides itself once found; the night hunt has none.
    bool IsBlackDue() const { return _black && _black->Object().IsActiveInHierarchy() && !BlackZudida::HasTaken(); }

    /// The nearest hidden figure that does not ride a car, or else the one that does, or else the chest. The black
    /// figure counts as one of the first.
    Vec3 Goal(Vec3 feet) {
        _target = nullptr;
        float best = Infinity;
        for (const Ref<Divudud>& figure : _figures.Figures()) {
            if (figure->HasTaken()) continue;
            const float distance = Distance(figure->Object().Position(), feet) + (Rider(*figure) ? 1000 : 0);
            if (distance < best) {
                best = distance;
                _target = figure;
            }
        }
        if (IsBlackDue() && Distance(_black->Object().Position(), feet) < best) {
            _target = nullptr;
            return _black->Object().Position();
        }
        if (_target && Rider(*_target)) return _station->Position();
        return _target ? _target->Object().Position() : _chest.Position();
    }

    static CarCollision* Rider(const Divudud& figure) {
        const SceneObject* seat = figure.Object().Parent();
        return seat && seat->Parent() ? seat->Parent()->Find<CarCollision>() : nullptr;
    }

    /// On the car it rides until the station is near; at the station it waits for the car with the figure.
    bool RideOrBoard(Player& player, Controls& controls) {
        CarCollision* riding = nullptr;
        for (CarCollision* car : Engine::World::Current().FindAll<CarCollision>()) {
            if (car->HasPlayer() && player.isGrounded() && player.position().y > car->Object().Position().y)
                riding = car;
        }
        const bool wantsCar = _target && !_target->HasTaken() && Rider(*_target);
        const bool atStation = _station && Length(Horizontal(player.position() - _station->Position())) < 6;
        if (riding && !(wantsCar && Rider(*_target) == riding)) {
            Step(player, controls, {.action = RouteAction::Leave, .anchor = *_station, .text = "leave the truck"});
        } else if (!riding && wantsCar && atStation) {
            Step(player, controls,
                 {.action = RouteAction::Board, .anchor = Rider(*_target)->Object(), .text = "board the truck"});
        } else if (riding) {
            // From the cab's roof it steps down to the figure on the bed.
            const Vec3 way = Horizontal(_target->Object().Position() - player.position());
            controls.LookAlong(way);
            if (Length(way) > 0.3F) controls.Move(Normalized(way) * 0.5F);
            _boarding.reset();
            return true;
        } else {
            _boarding.reset();
            return false;
        }
        return true;
    }

    /// A corner that lies in a wall's skin is given up, with a hop.
    void Unstick(Player& player, Vec3 feet, Controls& controls) {
        constexpr float Patience = 1.5F;  // Seconds.
        _secondsStill = Distance(feet, _lastFeet) < 0.02F ? _secondsStill + Time().Delta() : 0;
        _lastFeet = feet;
        if (_secondsStill < Patience) return;
        _secondsStill = 0;
        controls.Press("Space");
        NextCorner(player);
    }

    void Step(Player& player, Controls& controls, RouteStep step) {
        if (!_boarding || _boardingText != step.text) {
            _boardingText = step.text;
            _boarding.emplace(std::move(step), player);
        }
        _runner.reset();
        if (const auto input = _boarding->Tick()) {
            controls.Follow(*input);
            controls.LookAlong(Horizontal(input->move));
        } else {
            _boarding.reset();
        }
    }

    void Plan(Player& player, Vec3 feet, Vec3 goal) {
        _goal = goal;
        _secondsOnPath = 0;
        _corners.clear();
        // Off the mesh, as in the air, there is no way to plan: it goes on as it was.
        PathFinder* finder = PathFinder::Current();
        const std::optional<Vec3> from = finder ? finder->NearestPoint(feet) : std::nullopt;
        if (!from || Distance(*from, feet) > 1.5F || !finder->FindPath(*from, goal, _corners) || _corners.empty()) {
            _corners.clear();
            _runner.reset();
            return;
        }
        // The mesh ends short of what stands on it, such as the chest.
        if (Distance(_corners.back(), goal) > 0.5F) _corners.push_back(goal);
        _corner = 0;
        NextCorner(player);
    }

    void NextCorner(Player& player) {
        _runner.reset();
        const Vec3 feet = player.position() - Axis::Up * (player.height() / 2);
        while (_corner < _corners.size() && IsAt(feet, _corners[_corner]) && _corner + 1 < _corners.size()) ++_corner;
        if (_corner >= _corners.size()) return;
        const Vec3 corner = _corners[_corner++];
        _runner.emplace(RouteStep{.action = RouteAction::Walk, .anchor = _origin, .offset = corner, .text = "walk"},
                        player);
    }

    Ref<Cragspire::Levels::IGameState> _level;
    DivududManager& _figures;
    SceneObject& _origin;  ///< At the origin, unturned: its space is the world's.
    SceneObject& _chest;
    Ref<SceneObject> _station;
    Ref<BlackZudida> _black;
    std::optional<int> _count;
    Ref<Divudud> _target;
    Vec3 _goal{Infinity};
    std::vector<Vec3> _corners;
    size_t _corner = 0;
    float _secondsOnPath = 0;
    Vec3 _lastFeet{0};
    float _secondsStill = 0;
    int _catches = 0;
    bool _isCaught = false;
    std::optional<StepRunner> _runner;
    std::optional<StepRunner> _boarding;
    std::string _boardingText;
};

}  // namespace

std::unique_ptr<Pilot> MakeFiguresPilot(World& world, std::optional<int> savePoint) {
    auto* figures = world.Find<DivududManager>(Include::Inactive);
    return figures ? std::make_unique<FiguresPilot>(world, *figures, savePoint) : nullptr;
}

}  // namespace Drive
