#include "engine/render/cameras/lens_surroundings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/input/input_state.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/line_search.h"
#include "engine/render/shapes/sight_lines.h"
#include "engine/render/shapes/solid_shapes.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// The farthest that any follow camera of this world has asked about, from its lens.
struct LensReach {
    float metres = 0;
};

bool IsOfKind(const NearSolids::Solid& solid, LensSurroundings::Kind kind) {
    return (static_cast<uint8_t>(kind) & (solid.isThin ? 2 : 1)) != 0;
}

}  // namespace

float LensSurroundings::Reach() {
    return Shared<LensReach>().metres;
}

float LensSurroundings::NearCorners(const Lens& lens, float aspect) {
    const float up = lens.nearClip * std::tan(glm::radians(lens.fieldOfView) / 2);
    return Length(Vec3(up * aspect, up, lens.nearClip));
}

float LensSurroundings::KeepOut(float fieldOfView, float least) {
    constexpr float Margin = 0.04F;  // Metres, for the lens moves on a little after it is placed.
    const Camera* main = Camera::Main();
    Lens lens = main ? main->lens : Lens{};
    lens.fieldOfView = fieldOfView;
    const Vec2 screen = Shared<InputState>().GetScreen().Size();
    return std::max(least, NearCorners(lens, screen.x / std::max(screen.y, 1.0F)) + Margin);
}

void LensSurroundings::Forget() {
    _body.reset();
    _acrossSight.clear();
    _near.Unplace();
}

void LensSurroundings::Clear() {
    _near.Clear();
    _drawn.Clear();
    _body.reset();
    _acrossSight.clear();
}

// The solids that anything the camera tests this frame may meet: the places that it may stand, as far back as it goes
// whichever way it swings, and the lines from there to the body.
void LensSurroundings::Ready(const Frame& frame) {
    _pivot = frame.pivot;
    _fieldOfView = frame.fieldOfView;
    _aim = frame.aim;
    _radius = frame.radius;
    _body = frame.body;
    const ShapeIndex* index = World::Current().FindShared<ShapeIndex>();
    if (!index) {
        Forget();
        return;
    }
    const float bodyReach = _body ? _body->reach : 0;
    float& reach = Shared<LensReach>().metres;
    reach = std::max(reach, 2 * (frame.farthest + std::max(_radius, SightClearance)) + bodyReach);

    _near.Gather(*index, frame.around, frame.farthest + _radius);
    if (_body && _body->drawn) {
        _drawn.Follow(*index, *_body->drawn, frame.step);
    } else {
        _drawn.Clear();
    }
    const Vec3 center = _body ? _body->middle : _pivot;
    const Bounds near = Bounds{_pivot, _pivot}
                            .Grown(frame.reach + std::max(_radius, SightClearance))
                            .Merged(Bounds{center, center}.Grown(bodyReach + SightClearance));
    _near.Place(*index, near, frame.step);
    _acrossSight.clear();
    if (_body) SolidsInSight(frame.reach);
}

bool LensSurroundings::Touches(const NearSolids::Solid& solid, Vec3 point) const {
    return solid.bounds.Intersects(Bounds{point, point}.Grown(_radius)) && Reaches(solid.placed, point, _radius);
}

bool LensSurroundings::IsBlocked(Vec3 point, Kind kind) const {
    return std::ranges::any_of(_near.Placed(), [&](const NearSolids::Solid* solid) {
        return IsOfKind(*solid, kind) && Touches(*solid, point);
    });
}

// Those of the kind that may lie between `from` and `to`, for the one question that asks along that line.
void LensSurroundings::SolidsAlong(Vec3 from, Vec3 to, Kind kind, bool skipsAtFrom) {
    const Bounds line = Bounds{from, from}.Merged({to, to}).Grown(_radius);
    _along.clear();
    for (const NearSolids::Solid* solid : _near.Placed()) {
        if (IsOfKind(*solid, kind) && solid->bounds.Intersects(line) && !(skipsAtFrom && Touches(*solid, from)))
            _along.push_back(solid);
    }
}

bool LensSurroundings::IsBlockedAlong(Vec3 point, bool withMoving) const {
    return std::ranges::any_of(_along, [&](const NearSolids::Solid* solid) {
        return (withMoving || !solid->isMoving) && Touches(*solid, point);
    });
}

ViewSurroundings::Room LensSurroundings::RoomAlong(Vec3 back, float free, float nearest) {
    free = DrawnFree(back, free, nearest);
    if (!_body) return {free, free, free};
    nearest = std::min(nearest, free);
    SolidsInSightAlong(_pivot + back * nearest, _pivot + back * free);
    const float seen = SeenDistance(back, free, nearest, true);
    // Without a moving solid in the way the steady view is the same, and a search is dear.
    const bool isAnyMoving =
        std::ranges::any_of(_along, &NearSolids::Solid::isMoving) ||
        std::ranges::any_of(_acrossHere, [](const Across* across) { return across->solid->isMoving; });
    const float steady = seen >= free || !isAnyMoving ? seen : SeenDistance(back, free, nearest, false);
    const float share = seen <= 0 ? 1 : seen < ViewSurroundings::FramedWithin ? BodyShare(back, seen) : 0;
    return {free, seen, steady, share};
}

// The lens is kept out of what is drawn, but no nearer than `nearest`, which would only put it in the body's own head.
// What merely stands between the lens and the body is left to the line of sight.
float LensSurroundings::DrawnFree(Vec3 back, float free, float nearest) {
    if (!_body) return DrawnFreeOfHidden(back, free, nearest);
    SolidsAlong(_pivot + back * std::min(nearest, free), _pivot + back * free, Kind::Thick, false);
    const auto isBlocked = [&](float along) { return IsBlockedAlong(_pivot + back * along); };
    if (free <= nearest || _along.empty() || !isBlocked(free)) return free;
    // Deep in something that reaches the body, coming nearer would not get it out.
    return SearchLine(free, nearest, true, isBlocked).value_or(free);
}

// A hidden body shows nothing to hide, and the view is of the way ahead, so whatever stands between brings the lens
// in, bar what is at the pivot already, such as the body's hiding place.
float LensSurroundings::DrawnFreeOfHidden(Vec3 back, float free, float nearest) {
    SolidsAlong(_pivot, _pivot + back * free, Kind::Thick, true);
    if (free <= nearest || _along.empty()) return free;
    const auto isBlocked = [&](float along) { return IsBlockedAlong(_pivot + back * along); };
    return SearchLine(0, free, false, isBlocked).value_or(free);
}

// The lens passes a pole or a globe by rather than jump in front of the body, but it is never left inside one: backing
// out, it goes straight past; where it is to stay, it stops short, nor does it stop in something else that stands
// between.
std::optional<float> LensSurroundings::OutOfThin(Vec3 back, float shown, float wanted, float nearest) {
    nearest = std::min(nearest, shown);
    const Vec3 from = _pivot + back * nearest, to = _pivot + back * std::max(shown, wanted);
    const auto isBlocked = [&](float along) { return IsBlockedAlong(_pivot + back * along); };
    SolidsAlong(from, to, Kind::Thin, false);
    if (_along.empty() || !isBlocked(shown)) return std::nullopt;
    if (shown < wanted && !isBlocked(wanted)) return wanted;
    SolidsAlong(from, to, Kind::Any, false);
    return SearchLine(shown, nearest, true, isBlocked).value_or(shown);
}

std::optional<float> LensSurroundings::ComingIn(Vec3 back, ViewSurroundings::Room room, float shown,
                                                float deltaTime) const {
    /// Metres a second: faster whips the view to and fro with each stroke of a press, slower leaves the body hidden
    /// longer behind a part that stays.
    constexpr float PassingSpeed = 12;
    const float wanted = room.seen > 0 ? room.seen : room.free;
    if (wanted >= shown) return std::nullopt;
    const auto isBlocked = [&](float along) { return IsBlocked(_pivot + back * along, Kind::Thick); };
    const bool isPassing = room.steady > room.seen && room.seen > 0 && !isBlocked(shown);
    if (!isPassing) return wanted;
    const float passing = std::max(wanted, shown - PassingSpeed * deltaTime);
    return isBlocked(passing) ? shown : passing;
}

// Two of its sides are under the body's width; a ring's tube is its height, and a flight of rungs is its bars.
bool LensSurroundings::IsNarrow(const PlacedSolid& solid) {
    constexpr float BodyWidth = 0.9F;  // Metres.
    if (solid.primitive == Primitive::Torus || solid.primitive == Primitive::Rungs) return true;
    const Vec3 size = solid.halfSize * 2.0F;
    std::array<float, 3> sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    return sides[1] < BodyWidth;
}

// Those of this frame's solids that may stand between the body and anywhere the lens may stand, bar those that hold
// its middle or its head, such as a bush that it hides in or a tree's crown that it is thrown into: no view shows what
// is inside them, and a camera that sought one would swing to and fro as the body tumbles in and out. The floor under
// its feet still hides it from below.
void LensSurroundings::SolidsInSight(float reach) {
    const Vec3 center = _body->middle;
    const Bounds sight = Bounds{_pivot, _pivot}
                             .Grown(std::max(reach, LeastView))
                             .Merged(Bounds{center, center}.Grown(_body->reach))
                             .Grown(SightClearance);
    const auto holdsBody = [&](const NearSolids::Solid& solid, const Bounds& bounds) {
        return std::ranges::any_of(std::array{0.0F, _body->reach}, [&](float along) {
            const Vec3 point = center + _body->up * along;
            return bounds.Contains(point) && Reaches(solid.placed, point, 0);
        });
    };
    for (const NearSolids::Solid* solid : _near.Placed()) {
        const Bounds bounds = solid->bounds.Grown(SightClearance);
        if (bounds.Intersects(sight) && !holdsBody(*solid, bounds))
            _acrossSight.push_back({solid, solid->isThin && IsNarrow(solid->placed), bounds});
    }
}

// Those that may stand between the body and the places from `from` to `to`, for the one question along that line.
void LensSurroundings::SolidsInSightAlong(Vec3 from, Vec3 to) {
    const Vec3 center = _body->middle;
    const Bounds sight = Bounds{from, from}.Merged({to, to}).Merged(Bounds{center, center}.Grown(_body->reach));
    _acrossHere.clear();
    for (const Across& solid : _acrossSight) {
        if (solid.bounds.Intersects(sight)) _acrossHere.push_back(&solid);
    }
}

float LensSurroundings::SeenDistance(Vec3 back, float free, float nearest, bool withMoving) const {
    const auto isHidden = [&](float along) { return !Sees(_pivot + back * along, withMoving); };
    if (!isHidden(free)) return free;
    return SearchLine(free, nearest, true, isHidden).value_or(0);
}

// The body counts as in sight while lines from the eye reach most of it, its head, middle and feet, and the eye is
// not itself in something drawn: of the thick solids along the line that `DrawnFree` found for this same question.
// Each line stops short of the body, so that the floor that the feet stand on does not count. The lines are asked
// together, each solid once, and only of a solid that reaches into the box round them all; the answer is known as soon
// as two lines are hidden.
bool LensSurroundings::Sees(Vec3 eye, bool withMoving) const {
    constexpr float ShortOf = 0.2F;  // Metres.
    if (IsBlockedAlong(eye, withMoving)) return false;
    const std::array alongs{_body->reach, 0.0F, -_body->reach};
    std::array<Vec3, alongs.size()> points{};
    Bounds lines{eye, eye};
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = _body->middle + _body->up * alongs[i];
        points[i] = point + ClampLength(eye - point, ShortOf);
        lines = lines.Merged({points[i], points[i]});
    }
    uint32_t hidden = 0;  // A bit for each line.
    for (const Across* across : _acrossHere) {
        if ((!withMoving && across->solid->isMoving) || !across->bounds.Intersects(lines)) continue;
        for (size_t i = 0; i < points.size(); ++i) {
            if (!(hidden >> i & 1U) && Hides(*across, eye, points[i])) hidden |= 1U << i;
        }
        if (std::popcount(hidden) >= 2) return false;
    }
    return true;
}

// The camera looks from there at the pivot, or at what it aims at.
float LensSurroundings::BodyShare(Vec3 back, float distance) {
    const Vec3 lens = _pivot + back * distance;
    const Vec3 aimed = _aim ? *_aim - lens : -back;
    if (Dot(aimed, aimed) < 1e-6F) return 1;
    const Vec3 forward = Normalized(aimed);
    const Vec3 level = Axis::Up - forward * Dot(Axis::Up, forward);
    // Looking straight down, the picture's top is whichever way is level.
    const Vec3 up = Dot(level, level) > 1e-6F ? Normalized(level) : Axis::Forward;
    return _drawn.HeightShare(
        {.lens = lens, .forward = forward, .up = up, .slope = std::tan(glm::radians(_fieldOfView) / 2)});
}

bool LensSurroundings::Hides(const Across& solid, Vec3 eye, Vec3 point) {
    constexpr float NearLens = 7;  // Metres within which a narrow thing fills much of the view.
    return Crosses(solid.bounds, eye, point) &&
           (!solid.isNarrow || Distance(solid.bounds.ClosestPoint(eye), eye) < NearLens) &&
           Engine::Hides(solid.solid->placed, eye, point, SightClearance);
}

}  // namespace Engine
