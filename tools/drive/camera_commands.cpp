// Where the picture is taken from, and whether it is taken from inside the scenery.

#include <array>
#include <memory>
#include <numbers>

#include "character/player/player.h"
#include "core/transitions/transition_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/art/meshes.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/shapes/shape.h"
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

const Engine::Mesh& CoarsestMesh(Engine::Primitive primitive) {
    static std::array<std::unique_ptr<Engine::Mesh>, Engine::PrimitiveCount> meshes;
    auto& mesh = meshes[static_cast<size_t>(primitive)];
    if (!mesh) mesh = std::make_unique<Engine::Mesh>(Engine::BuildMesh(primitive, Engine::DetailCount - 1));
    return *mesh;
}

// The nearest point of a triangle, by the region of its plane that the point's projection falls in.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Engine::Dot(ab, ap), d2 = Engine::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = Engine::Dot(ab, bp), d4 = Engine::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = Engine::Dot(ab, cp), d6 = Engine::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// The solid angle that a triangle covers as seen from the origin, signed by its winding.
float SolidAngle(Vec3 a, Vec3 b, Vec3 c) {
    const float la = Engine::Length(a), lb = Engine::Length(b), lc = Engine::Length(c);
    const float numerator = Engine::Dot(a, Engine::Cross(b, c));
    const float denominator = la * lb * lc + Engine::Dot(a, b) * lc + Engine::Dot(a, c) * lb + Engine::Dot(b, c) * la;
    return 2 * std::atan2(numerator, denominator);
}

/// Whether a drawn solid holds `eye`, or comes nearer to it than `reach`. The winding number tells inside from
/// outside on any closed mesh, convex or not.
bool Reaches(const Engine::Shape& shape, Vec3 eye, float reach) {
    const Engine::ShapeInstance instance = shape.Record().instance;
    const Engine::Quat rotation(instance.rotation.w, instance.rotation.x, instance.rotation.y, instance.rotation.z);
    const Vec3 local = Engine::Inverse(rotation) * (eye - instance.position);
    const Engine::Mesh& mesh = CoarsestMesh(shape.GetMesh());
    const auto corner = [&](uint16_t index) {
        const Engine::MeshVertex& vertex = mesh.vertices[index];
        return vertex.anchor * (instance.halfSize - instance.rounding) + vertex.normal * instance.rounding - local;
    };
    float winding = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = corner(mesh.indices[i]), b = corner(mesh.indices[i + 1]), c = corner(mesh.indices[i + 2]);
        if (Engine::Length(ClosestOnTriangle(Vec3(0), a, b, c)) < reach) return true;
        winding += SolidAngle(a, b, c);
    }
    constexpr float FullSphere = 4 * std::numbers::pi_v<float>;
    return std::abs(winding) > FullSphere / 2;
}

bool IsCharacter(const Engine::SceneObject& object) {
    return object.FindInParents<MOSSGATE::StrideKit::Player>() != nullptr;
}

/// The scenery that the near plane cuts: colliders, and the opaque shapes that are drawn.
std::vector<std::string> Intruders(Engine::World& world, Vec3 eye, float reach) {
    std::vector<std::string> found;
    std::array<Engine::Collider*, 16> buffer{};
    for (const Engine::Collider* collider : world.Shared<Engine::Physics>().OverlapSphere(eye, reach, buffer)) {
        if (!IsCharacter(collider->Object())) found.push_back("collider " + collider->Object().Path());
    }
    for (const Engine::Shape* shape : world.FindAll<Engine::Shape>()) {
        if (shape->GetMesh() == Engine::Primitive::Quad || shape->GetColor().a < 1) continue;
        if (!shape->WorldBounds().Grown(reach).Contains(eye) || IsCharacter(shape->Object())) continue;
        if (Reaches(*shape, eye, reach)) found.push_back("shape " + shape->Object().Path());
    }
    return found;
}

struct CameraReport {
    Vec3 position{0};
    std::vector<std::string> inside;
};

std::optional<CameraReport> LookAtCamera(Session& session) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 eye = camera->Object().Position();
    const float reach = NearReach(*camera, session.Input().GetScreen().Size());
    return CameraReport{eye, Intruders(session.GetWorld(), eye, reach)};
}

void AddCameraState(Session& session, Engine::Json& state) {
    const std::optional<CameraReport> report = session.IsRunning() ? LookAtCamera(session) : std::nullopt;
    if (!report) {
        state.Set("camera", nullptr);
        return;
    }
    state.Set("camera",
              Engine::Json::Object{{"position", RoundedVector(report->position)},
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
