/*
 * Drives and inspects the course of the current level. The climb command steps an autopilot until
 * it is done, while the others look up the course in the world at each call, so they follow a
 * change of scene and throw where there is none. The same autopilot is also offered to the table
 * through makeAutopilot, for a caller that runs the frames itself.
 */
#include "levels/course/course.h"
#include "tools/drive/autopilot/autopilot.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

using Cragspire::Levels::Course;

Course& CourseOf(Session& session) {
    Course* course = session.GetWorld().Find<Course>();
    if (!course) throw std::runtime_error("there is no course in " + session.GetWorld().SceneName());
    return *course;
}

void Climb(Call call) {
    std::optional<int> savePoint;
    if (!call.arguments.AtEnd()) savePoint = call.arguments.Integer();
    Autopilot autopilot(call.session, savePoint);
    int frames = 0;
    // The autopilot ticks before each frame, and the tick that answers true is followed by none.
    // The count therefore equals the frames run, and is 0 if the first tick is already the last.
    for (; !autopilot.Tick(); ++frames) call.session.Frame();

    const std::vector<std::string>& deaths = autopilot.Deaths();
    // Rounds to a tenth of a second: 77 frames of 0.02 s are 1.54 s, reported as 1.5.
    call.answer.Set("seconds", std::round(frames * static_cast<double>(call.session.FrameTime()) * 10) / 10);
    call.answer.Set("deaths", static_cast<int>(deaths.size()));
    if (!deaths.empty()) call.answer.Set("died_at", Engine::Json::Array(deaths.begin(), deaths.end()));
}

void ListStages(Call call) {
    Engine::Json stages = Engine::Json::Array();
    for (const Course::Leg& leg : CourseOf(call.session).Legs()) {
        const Engine::Vec3 at = leg.stage->Entry();
        stages.Append(
            fmt::format("{} from {} at {:.0f} {:.0f} {:.0f}", leg.stage->Object().Name(), leg.from, at.x, at.y, at.z));
    }
    call.answer.Set("stages", std::move(stages));
}

void PutOnLanding(Call call) {
    const auto landings = CourseOf(call.session).Landings();
    // Landings count from 0. A negative number turns into a huge unsigned one, so the single check
    // below rejects it too.
    const auto number = static_cast<size_t>(call.arguments.Integer());
    if (number >= landings.size()) throw std::runtime_error("there is no such landing");
    HumanPlayer(call.session).Respawn(landings[number]->Position() + Engine::Axis::Up, landings[number]->Rotation());
    call.session.Run(0.5F);
}

void ViewStage(const CommandTable& table, Call call) {
    const auto& legs = CourseOf(call.session).Legs();
    // Stages count from 1, so 1 is the first leg, and 0 wraps to a huge index that fails the
    // check.
    const auto index = static_cast<size_t>(call.arguments.Integer() - 1);
    if (index >= legs.size()) throw std::runtime_error("there is no such stage");
    const Cragspire::Levels::Stage& stage = *legs[index].stage;
    // The eye is set in the stage's own frame, so it turns with the stage, and its height grows
    // with half the exit's: an exit.y of 10 puts it at 14. It looks at a point 45 % of the way
    // from entry to exit.
    const Engine::Vec3 from = stage.Object().WorldPose().TransformPoint({9, 9 + stage.exit.y / 2, 1});
    const Engine::Vec3 to = Engine::Lerp(stage.Entry(), stage.Exit(), 0.45F);
    Arguments view(fmt::format("view {} {} {} {} {} {}", from.x, from.y, from.z, to.x, to.y, to.z));
    // Goes through the table's own view command, which writes to this call's answer.
    table.Run({call.session, view, call.answer});
}

}  // namespace

void AddCourseCommands(CommandTable& table) {
    table.Add("climb", Climb);
    table.Add("course", ListStages);
    table.Add("landing", PutOnLanding);
    table.Add("survey", [&table](Call call) { ViewStage(table, call); });
    table.makeAutopilot = [](Session& session) -> std::function<void()> {
        if (!Autopilot::KnowsLevel(session.GetWorld())) return nullptr;
        // std::function needs a copyable callable, so the autopilot is held by a shared pointer
        // and copies of the function drive the same one.
        return [autopilot = std::make_shared<Autopilot>(session, std::nullopt)] { autopilot->Tick(); };
    };
}

}  // namespace Drive
