/*
 * Plays a course as a chain of legs, each with a route of steps, and hands every step to a
 * StepRunner whose input goes to the controls. The first frame picks the step to start from by the
 * player's place; after that Advance moves on whenever a runner has no more input. Hazard
 * forecasts for the current leg and the next are fed each frame, before the runner is asked.
 */
#include "core/contracts/game_state.h"
#include "levels/course/course.h"
#include "levels/course/step_runner.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using Cragspire::Levels::Course;
using Cragspire::Levels::HazardForecast;
using Cragspire::Levels::StepRunner;

/// Follows the routes of a course's stages, from wherever the player stands.
class CoursePilot final : public Pilot {
public:
    CoursePilot(Engine::World& world, Course& course, std::optional<int> savePoint)
        : _legs(course.Legs()), _level(world.Find<Cragspire::Levels::IGameState>()), _savePoint(savePoint) {}

    bool Fly(Player& player, Controls& controls) override {
        if (!_savePoint && _level && _level->IsGameEnd()) return true;
        // The finish of a speed-run takes the player away, and ends no game.
        if (!player.Object().IsActiveInHierarchy()) return _leg + 1 >= _legs.size();
        if (!std::exchange(_hasBegun, true)) BeginNear(player.position() - Engine::Axis::Up);
        if (_hazards) _hazards->Watch();
        if (_nextHazards) _nextHazards->Watch();
        // A step without input is over, and `continue` leads through Advance to the next one, so
        // the frame still gets its input.
        for (; !IsAtGoal(); Advance()) {
            if (!_runner) _runner.emplace(Route()[_step], player, _hazards.get());
            const auto input = _runner->Tick();
            if (!input) continue;
            controls.Follow(*input);
            controls.LookAlong(_legs[_leg].stage->Object().Forward());
            return false;
        }
        // When playing for the win, the end of the route is not enough: it keeps returning false
        // until the level reports the game's end.
        return _savePoint || !_level;
    }

    std::string Where() const override {
        if (_leg >= _legs.size()) return "the end of the course, with no win";
        return fmt::format("stage {} ({}), step \"{}\"", _leg + 1, _legs[_leg].stage->Object().Name(),
                           Route()[_step].text);
    }

private:
    const std::vector<Cragspire::Levels::RouteStep>& Route() const { return _legs[_leg].stage->Route(); }
    // With legs from 0, 1 and 2 and save point 2, it plays the first two and stops on entering the
    // third.
    bool IsAtGoal() const { return _leg >= _legs.size() || (_savePoint && _legs[_leg].from >= *_savePoint); }

    /// With the step after the nearest place of any route.
    void BeginNear(Engine::Vec3 feet) {
        float least = Engine::Infinity;
        for (size_t leg = 0; leg < _legs.size(); ++leg) {
            const auto& route = _legs[leg].stage->Route();
            for (size_t step = 0; step < route.size(); ++step) {
                const float distance =
                    Engine::Distance(feet, step == 0 ? _legs[leg].stage->Entry() : route[step - 1].End());
                if (distance >= least) continue;
                least = distance;
                _leg = leg;
                _step = step;
            }
        }
        _hazards = ForecastOf(_leg);
        _nextHazards = ForecastOf(_leg + 1);
    }

    void Advance() {
        // The runner holds a pointer to the current forecast, so it goes before that is replaced.
        _runner.reset();
        if (++_step < Route().size()) return;
        _step = 0;
        // The forecast that has been watching moves up, and a new one starts for the leg after:
        // going from leg 1 to 2 creates that of leg 3.
        _hazards = std::exchange(_nextHazards, ForecastOf(++_leg + 1));
    }

    // Null past the last leg, which Fly checks for.
    std::unique_ptr<HazardForecast> ForecastOf(size_t leg) const {
        return leg < _legs.size() ? std::make_unique<HazardForecast>(_legs[leg].stage->Object()) : nullptr;
    }

    std::vector<Course::Leg> _legs;
    Engine::Ref<Cragspire::Levels::IGameState> _level;
    std::optional<int> _savePoint;
    bool _hasBegun = false;
    size_t _leg = 0;
    size_t _step = 0;
    std::unique_ptr<HazardForecast> _hazards;
    std::unique_ptr<HazardForecast> _nextHazards;  ///< Watched ahead of time, to save waiting.
    std::optional<StepRunner> _runner;
};

}  // namespace

std::unique_ptr<Pilot> MakeCoursePilot(Engine::World& world, std::optional<int> savePoint) {
    Course* course = world.Find<Course>();
    if (!course) return nullptr;
    // Valid numbers run from 0 to one less than the count of landings.
    if (savePoint && (*savePoint < 0 || std::cmp_greater_equal(*savePoint, course->Landings().size()))) {
        throw std::runtime_error(fmt::format("there is no save point {}", *savePoint));
    }
    return std::make_unique<CoursePilot>(world, *course, savePoint);
}

}  // namespace Drive
