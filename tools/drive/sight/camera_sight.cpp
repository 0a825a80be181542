#include "tools/drive/sight/camera_sight.h"

#include <algorithm>
#include <array>
#include <functional>

#include <fmt/format.h>

#include "character/player/player.h"
#include "engine/base/enum_names.h"
#include "engine/physics/physics.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/scene/world.h"
#include "level12/pets/followers/pet_follow.h"
#include "tools/drive/sight/screen_share.h"

namespace Drive {
namespace {

using Engine::Distance;
using Engine::Length;
using Engine::Vec2;

/// Heights on a body, from its middle, that the screen should show: the head, the middle and the feet.
constexpr std::array<float, 3> SightHeights{0.75F, 0, -0.8F};
/// Metres short of a point on the body at which its line of sight ends, so that the floor under the feet or a
/// wall that the body leans on does not count as standing in front of it.
constexpr float SightMargin = 0.15F;
/// Rows and columns of points spread over the near plane to find how deep it went.
constexpr int SampleRows = 3, SampleColumns = 5;
/// The most that a drawn shape may cover what is behind it and still let that be seen through it: at 60 % a climber
/// behind shows as a clear shape of its own colours.
constexpr float SeenThrough = 0.6F;

enum class Owner { Scenery, Player, OtherBody };

/// Whose a shape or collider is: characters' bodies and the pets that follow them are told apart from the scenery.
Owner OwnerOf(const Engine::SceneObject& object) {
    if (object.FindInParents<Cragspire::Levels::Level_12::Pet::PetFollow>()) return Owner::OtherBody;
    const auto* entity = object.FindInParents<MOSSGATE::StrideKit::Entity>();
    if (!entity) return Owner::Scenery;
    const auto* player = dynamic_cast<const MOSSGATE::StrideKit::Player*>(entity);
    return player && !player->IsBot() ? Owner::Player : Owner::OtherBody;
}

std::string_view NameOf(Owner owner) {
    switch (owner) {
        case Owner::Scenery: return "scenery";
        case Owner::Player: return "the player's body";
        case Owner::OtherBody: return "a character's body";
    }
    return "";
}

bool IsBody(const Engine::SceneObject& object) {
    return OwnerOf(object) != Owner::Scenery;
}

/// Whether the screen shows the record at all, as the renderer decides.
bool IsDrawnOpaque(const Engine::ShapeRecord& record, const Engine::View& view, Vec3 center) {
    return !record.transparent && view.Shows(record.layer) && Distance(center, view.position) <= record.hideBeyond;
}

/// Whether what is behind the record shows through it as the screen draws it, by how much of it the colour covers.
bool IsSeenThrough(const Engine::ShapeRecord& record) {
    return record.transparent || static_cast<float>(record.instance.color.a) / 255 <= SeenThrough;
}

std::string DescribeShape(const Engine::Shape& shape) {
    return fmt::format("{} shape {} ({})", NameOf(OwnerOf(shape.Object())), shape.Object().Path(),
                       Engine::EnumName(shape.GetMesh()));
}

std::string DescribeCollider(const Engine::Collider& collider) {
    return fmt::format("{} collider {} ({})", NameOf(OwnerOf(collider.Object())), collider.Object().Path(),
                       Engine::EnumName(collider.Kind()));
}

/// The colliders of the scenery: solid ones, that queries see, bar characters' own.
Engine::QueryFilter SceneryFilter() {
    static const Engine::LayerMask bodies = Engine::LayerMask::Of({"Player", "Bot", "Ragdoll"});
    return {.layers = Engine::LayerMask::DefaultQueries() & ~bodies};
}

bool IsOnScreen(const Engine::View& view, float nearClip, Vec3 point) {
    const Vec3 pixel = view.ToScreen(point);
    return pixel.z > nearClip && pixel.x >= 0 && pixel.y >= 0 && pixel.x <= view.size.x && pixel.y <= view.size.y;
}

}  // namespace

NearPlane::NearPlane(const Engine::View& view, float nearClip)
    : eye(view.position),
      center(view.position + view.Forward() * nearClip),
      rotation(view.rotation),
      halfSize(view.size * (0.5F * nearClip / view.focalLength)) {
    const Vec3 right = view.Right() * halfSize.x, up = view.Up() * halfSize.y;
    corners = {center - right - up, center + right - up, center + right + up, center - right + up};
}

std::vector<Vec3> NearPlane::Samples() const {
    std::vector<Vec3> samples{eye};
    samples.insert(samples.end(), corners.begin(), corners.end());
    const Vec3 right = rotation * Engine::Axis::Right, up = rotation * Engine::Axis::Up;
    for (int row = 0; row < SampleRows; ++row) {
        for (int column = 0; column < SampleColumns; ++column) {
            const float x = static_cast<float>(column) / (SampleColumns - 1) * 2 - 1;
            const float y = static_cast<float>(row) / (SampleRows - 1) * 2 - 1;
            samples.push_back(center + right * (x * halfSize.x) + up * (y * halfSize.y));
        }
    }
    return samples;
}

std::vector<Intrusion> CameraSight::Intrusions(Engine::World& world, const Engine::View& view, float nearClip) {
    const NearPlane plane(view, nearClip);
    std::vector<Intrusion> found;
    AddDrawnIntrusions(world, view, plane, found);
    AddColliderIntrusions(world, plane, found);
    return found;
}

// The work that only the picture needs, such as posing the climbers' limbs, is done first, as the renderer does it,
// once a frame; the simulation only marks what changed.
Engine::ShapeIndex* CameraSight::DrawnShapes(Engine::World& world) {
    auto* index = world.FindShared<Engine::ShapeIndex>();
    if (!index) return nullptr;
    const std::pair<const Engine::World*, int64_t> shown(&world, world.GetClock().Frame());
    if (_shownFrame != shown) world.Hooks.OnBeforeDraw.Raise();
    _shownFrame = shown;
    index->Refresh();
    return index;
}

void CameraSight::AddDrawnIntrusions(Engine::World& world, const Engine::View& view, const NearPlane& plane,
                                     std::vector<Intrusion>& found) {
    Engine::ShapeIndex* index = DrawnShapes(world);
    if (!index) return;
    const float reach = std::max(Length(plane.halfSize), Distance(plane.eye, plane.center));
    const auto spheres = index->Spheres();
    const auto records = index->Records();
    for (size_t i = 0; i < spheres.size(); ++i) {
        const Vec3 center(spheres[i]);
        const Engine::ShapeRecord& record = records[i];
        // A flat quad has no inside to show.
        if (Distance(center, plane.center) > spheres[i].w + reach || record.primitive == Engine::Primitive::Quad ||
            !IsDrawnOpaque(record, view, center))
            continue;
        const TurnedBox box = BoxRound(record);
        const bool mayMeet = box.Contains(plane.eye) || box.MeetsSegment(plane.eye, plane.center) ||
                             std::ranges::any_of(plane.corners, [&](Vec3 c) { return box.MeetsSegment(plane.eye, c); });
        if (!mayMeet) continue;
        _solid.Build(record);
        const bool cornerInside = _solid.Contains(plane.eye) ||
                                  std::ranges::any_of(plane.corners, [&](Vec3 c) { return _solid.Contains(c); });
        if (!cornerInside && !_solid.Crosses(plane.corners)) continue;
        float depth = 0;
        for (const Vec3 sample : plane.Samples()) {
            if (_solid.Contains(sample)) depth = std::max(depth, _solid.DistanceTo(sample));
        }
        const Engine::Shape& shape = *index->Shapes()[i];
        found.push_back({DescribeShape(shape), depth, OwnerOf(shape.Object()) == Owner::OtherBody});
    }
}

void CameraSight::AddColliderIntrusions(Engine::World& world, const NearPlane& plane, std::vector<Intrusion>& found) {
    auto& physics = world.Shared<Engine::Physics>();
    Engine::ConvexShape rectangle;
    rectangle.center = plane.center;
    rectangle.axes = glm::mat3_cast(plane.rotation);
    rectangle.extents = Vec3(plane.halfSize, 1e-4F);
    std::array<Engine::Collider*, 16> buffer{};
    std::vector<const Engine::Collider*> met;
    for (const Engine::Collider* collider : physics.Overlap(rectangle, buffer, SceneryFilter()))
        met.push_back(collider);
    for (const Engine::Collider* collider : physics.OverlapSphere(plane.eye, 0, buffer, SceneryFilter())) {
        if (std::ranges::find(met, collider) == met.end()) met.push_back(collider);
    }
    for (const Engine::Collider* collider : met) {
        if (IsBody(collider->Object())) continue;
        const std::optional<Engine::Penetration> push = Engine::Penetrate(rectangle, collider->GetShape());
        found.push_back({DescribeCollider(*collider), push ? push->depth : 0});
    }
}

PlayerSight CameraSight::SightOf(Engine::World& world, const Engine::View& view, float nearClip,
                                 const Engine::SceneObject& body) {
    PlayerSight sight;
    for (const float height : SightHeights) {
        const Vec3 point = body.Position() + body.Up() * height;
        ++sight.points;
        std::optional<std::string> blocker;
        if (!IsOnScreen(view, nearClip, point)) {
            blocker = "off screen";
        } else {
            blocker = Blocker(world, view, point);
        }
        if (!blocker) {
            ++sight.seen;
        } else if (sight.hiddenBy.empty()) {
            sight.hiddenBy = *blocker;
        }
    }
    sight.bodyDistance = DistanceToBody(world, view.position, body);
    sight.heightShare = HeightShareOfBody(world, view, nearClip, body);
    return sight;
}

// The body's parts are many and finely drawn: the highest and the lowest are measured first, and a part whose ball
// cannot show beyond the rows that they span needs no look.
float CameraSight::HeightShareOfBody(Engine::World& world, const Engine::View& view, float nearClip,
                                     const Engine::SceneObject& body) {
    Engine::ShapeIndex* index = DrawnShapes(world);
    if (!index) return 0;
    const auto records = index->Records();
    const auto spheres = index->Spheres();
    _bodyShapes.clear();
    for (size_t i = 0; i < records.size(); ++i) {
        if (IsDrawnOpaque(records[i], view, Vec3(spheres[i])) && index->Shapes()[i]->Object().IsBelow(body))
            _bodyShapes.push_back(i);
    }
    const Vec3 up = view.rotation * Engine::Axis::Up;
    std::ranges::sort(_bodyShapes, std::greater{}, [&](size_t i) { return Engine::Dot(Vec3(spheres[i]), up); });
    if (_bodyShapes.size() > 2) std::swap(_bodyShapes[1], _bodyShapes.back());
    ShownRows rows(view, nearClip);
    for (const size_t i : _bodyShapes) {
        // A little more than the ball that the index keeps, which is worked out in floats.
        if (rows.Holds(Vec3(spheres[i]), spheres[i].w * 1.01F + 0.001F)) continue;
        _solid.Build(records[i]);
        rows.Add(_solid.Corners());
    }
    return rows.Share();
}

float CameraSight::DistanceToBody(Engine::World& world, Vec3 eye, const Engine::SceneObject& body) {
    constexpr float Far = 3;  // Metres; beyond this the distance makes no difference to the check.
    float nearest = Engine::Infinity;
    Engine::ShapeIndex* index = DrawnShapes(world);
    if (!index) return nearest;
    const auto spheres = index->Spheres();
    for (size_t i = 0; i < spheres.size(); ++i) {
        if (Distance(Vec3(spheres[i]), eye) > spheres[i].w + Far || index->Records()[i].transparent ||
            !index->Shapes()[i]->Object().IsBelow(body))
            continue;
        _solid.Build(index->Records()[i]);
        nearest = std::min(nearest, _solid.DistanceTo(eye));
    }
    return nearest;
}

std::optional<std::string> CameraSight::Blocker(Engine::World& world, const Engine::View& view, Vec3 point) {
    const Vec3 from = view.position;
    const float length = Distance(from, point) - SightMargin;
    if (length <= 0) return std::nullopt;
    const Vec3 direction = Engine::Normalized(point - from);
    const Vec3 to = from + direction * length;

    float nearest = 1;
    std::optional<std::string> blocker;
    if (Engine::ShapeIndex* index = DrawnShapes(world)) {
        const auto spheres = index->Spheres();
        const auto records = index->Records();
        for (size_t i = 0; i < spheres.size(); ++i) {
            const Vec3 center(spheres[i]);
            if (DistanceToSegment(center, from, to) > spheres[i].w || !IsDrawnOpaque(records[i], view, center) ||
                !BoxRound(records[i]).MeetsSegment(from, to))
                continue;
            // The player's own body does not hide it, but another climber or a pet in front does, unless the
            // picture lets the player show through it.
            const Engine::Shape& shape = *index->Shapes()[i];
            const Owner owner = OwnerOf(shape.Object());
            if (owner == Owner::Player || (owner == Owner::OtherBody && IsSeenThrough(records[i]))) continue;
            _solid.Build(records[i]);
            const std::optional<float> hit = _solid.FirstHit(from, to);
            if (hit && *hit < nearest) std::tie(nearest, blocker) = std::pair(*hit, DescribeShape(shape));
        }
    }
    // A cast stops at the first collider, which may be a body: it goes on from there.
    auto& physics = world.Shared<Engine::Physics>();
    float start = 0;
    for (int tries = 0; tries < 4 && start < length * nearest; ++tries) {
        const std::optional<Engine::RaycastHit> hit =
            physics.Raycast(from + direction * start, direction, length * nearest - start, SceneryFilter());
        if (!hit || !hit->collider) break;
        if (!IsBody(hit->collider->Object())) return DescribeCollider(*hit->collider);
        start += hit->distance + 0.01F;
    }
    return blocker;
}

}  // namespace Drive
