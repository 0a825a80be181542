// Where the picture is taken from, and whether it is taken from inside the scenery.

#include <array>
#include <memory>

#include "character/player/player.h"
#include "core/transitions/transition_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/solid_shapes.h"
#include "tools/drive/commands.h"
#include "tools/drive/player_commands.h"

namespace Drive {
namespace {

using Engine::Vec3;

/// Metres from the eye to the corners of the near plane: a surface nearer than that is cut open on the screen.
float NearReach(const Engine::Camera& camera, Engine::Vec2 screen) {
    const Engine::View view = camera.ViewAt(screen);
    const float halfDiagonal = Engine::Length(screen) * 0.5F / view.focalLength;
    return camera.lens.nearClip * std::sqrt(1 + halfDiagonal * halfDiagonal);
}

bool IsCharacter(const Engine::SceneObject& object) {
    return object.FindInParents<MOSSGATE::StrideKit::Player>() != nullptr;
}

/// The scenery that the near plane cuts: colliders, and the opaque shapes that are drawn, bar thin ones such as poles
/// and flags, which the camera passes through on purpose.
std::vector<std::string> Intruders(Engine::World& world, Vec3 eye, float reach) {
    std::vector<std::string> found;
    std::array<Engine::Collider*, 16> buffer{};
    for (const Engine::Collider* collider : world.Shared<Engine::Physics>().OverlapSphere(eye, reach, buffer)) {
        if (!IsCharacter(collider->Object())) found.push_back("collider " + collider->Object().Path());
    }
    for (const Engine::Shape* shape : Engine::SolidShapesIn(world, Engine::Bounds{eye, eye}.Grown(reach))) {
        if (!IsCharacter(shape->Object()) && !Engine::IsThin(*shape) && Engine::Reaches(*shape, eye, reach))
            found.push_back("shape " + shape->Object().Path());
    }
    return found;
}

struct CameraReport {
    Vec3 position{0};
    Vec3 forward{0};
    std::vector<std::string> inside;
};

std::optional<CameraReport> LookAtCamera(Session& session) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 eye = camera->Object().Position();
    const float reach = NearReach(*camera, session.Input().GetScreen().Size());
    return CameraReport{eye, camera->Object().Forward(), Intruders(session.GetWorld(), eye, reach)};
}

void AddCameraState(Session& session, Engine::Json& state) {
    const std::optional<CameraReport> report = session.IsRunning() ? LookAtCamera(session) : std::nullopt;
    if (!report) {
        state.Set("camera", nullptr);
        return;
    }
    state.Set("camera",
              Engine::Json::Object{{"position", RoundedVector(report->position)},
                                   {"forward", RoundedVector(report->forward)},
                                   {"inside", Engine::Json::Array(report->inside.begin(), report->inside.end())}});
}

/// What `camera watch` has seen since it was switched on.
struct Watch {
    int frames = 0;
    int insideFrames = 0;
    bool wasInside = false;
    std::vector<std::string> spells;  ///< The first frame of each spell inside the scenery.
};

void StartWatch(Session& session, const std::shared_ptr<Watch>& watch) {
    *watch = {};
    session.afterFrame = [&session, watch] {
        // The overlay hides the picture while a scene changes.
        const auto transitions = Cragspire::SceneLoader::TransitionManager::Instance();
        if (transitions && transitions->IsBusy()) return;
        const std::optional<CameraReport> report = LookAtCamera(session);
        if (!report) return;
        ++watch->frames;
        const bool isInside = !report->inside.empty();
        if (isInside) ++watch->insideFrames;
        if (isInside && !std::exchange(watch->wasInside, true)) {
            watch->spells.push_back(fmt::format("{:.2f} s in {} at {}: {}", session.GetWorld().GetClock().Now(),
                                                session.GetWorld().SceneName(), RoundedVector(report->position).Dump(),
                                                fmt::join(report->inside, ", ")));
        }
        watch->wasInside = isInside;
    };
}

void EndWatch(Call call, const Watch& watch) {
    call.session.afterFrame = nullptr;
    call.answer.Set("frames", watch.frames);
    call.answer.Set("inside_frames", watch.insideFrames);
    if (watch.insideFrames > 0) {
        throw std::runtime_error(fmt::format("the camera was in the scenery in {} of {} frames, from {}",
                                             watch.insideFrames, watch.frames, fmt::join(watch.spells, "; from ")));
    }
}

}  // namespace

void AddCameraCommands(CommandTable& table) {
    table.AddState(AddCameraState);
    auto watch = std::make_shared<Watch>();
    table.Add("camera watch", [watch](Call call) {
        if (call.arguments.Accept("on")) return StartWatch(call.session, watch);
        if (!call.arguments.Accept("off")) throw std::runtime_error("camera watch takes on or off");
        EndWatch(call, *watch);
    });
}

}  // namespace Drive
