#include "engine/render/cameras/view_dodge.h"

#include <array>

namespace Engine {
namespace {

// Swings to try where the way back is blocked, in degrees of yaw and pitch: over it, round either side, and below,
// as under a low ceiling.
constexpr std::array<Vec2, 12> Swings{{
    {0, 20},
    {-35, 5},
    {35, 5},
    {0, 40},
    {-70, 10},
    {70, 10},
    {0, -15},
    {-110, 15},
    {110, 15},
    {0, 60},
    {180, 20},
    {0, -30},
}};

constexpr float SwingTime = 0.3F;  // Seconds in which a swing is mostly made.

/// The most of the picture's height that the drawn body may span in a view that shows it well: a larger body hides
/// the way ahead.
constexpr float MostShare = 0.4F;
/// Metres: a view nearer than this is never good, however small it frames the body, for seen from above a body
/// shrinks to nothing in the picture while the lens comes down into its hair.
constexpr float NearestGood = 3;

// A view stands back far enough, or frames the body small enough, as it does looking down on it, where a view from
// below that stands as far back sees it large. `margin` is metres more to stand back, or as much less to span.
bool IsGood(ViewSurroundings::Room room, float least, float margin = 0) {
    const bool framesWell =
        room.seen >= std::min(least, NearestGood) && room.share <= MostShare * least / (least + margin);
    return room.seen >= least + margin || framesWell;
}

// A moving part that passes between for a moment, as a press's stroke, is no reason to cut.
bool IsShown(ViewSurroundings::Room room, float nearest) {
    return room.free >= nearest && std::max(room.seen, room.steady) > 0;
}

// Only a moving part hides the body there: it may be gone in a beat.
bool IsPassing(ViewSurroundings::Room room, float least) {
    return !IsGood(room, least) && room.steady >= least;
}

}  // namespace

Vec2 ViewDodge::Clamped(Vec2 swing) const {
    return {swing.x, std::clamp(swing.y, -pitchRoom.y, pitchRoom.x)};
}

// How much a swing is worth, first by what it gives, then by its score. Turning the view past a right angle turns the
// player's controls round, so that one who holds forward walks back the way they came: it is taken only for a view
// that shows the body whole, never merely to stand farther back than a view that keeps the controls would.
int ViewDodge::Rank(ViewSurroundings::Room room, Vec2 swing, float least) {
    constexpr float MostSteadyTurn = 90;  // Degrees of yaw within which forward stays forward, if askew.
    constexpr float WholeBody = 3;        // Metres back from which the body is seen whole, if large.
    const bool keepsControls = std::abs(swing.x) <= MostSteadyTurn;
    if (IsGood(room, least) && keepsControls) return 3;
    if (room.seen >= std::min(least, WholeBody) && keepsControls) return 2;
    return room.seen >= std::min(least, WholeBody) ? 1 : 0;
}

// Of the swings that give a good view, the one of the best rank that sees farthest for the least turn; else the one
// that sees most, but only if it sees more than `kept`, a swing that it may keep: a cut to a view that is no good
// either is only a jolt. Turning sideways turns the player's controls with it, and looking up from below soon fills the
// view with ground, so both are dearer than looking down from above.
Vec2 ViewDodge::BestSwing(ViewSurroundings& world, float least, float far, Vec2 kept, float keptSeen) const {
    constexpr float TurnCost = 0.04F;  // Metres of view worth a degree of looking down.
    constexpr float YawCost = 2;       // Times as dear.
    constexpr float RiseCost = 3;
    Vec2 best = kept;
    int bestRank = 0;
    float bestScore = -Infinity;
    float mostSeen = keptSeen;
    for (const Vec2 each : Swings) {
        const Vec2 swing = Clamped(each);
        const ViewSurroundings::Room room = world.RoomAlong(world.Back(swing));
        const float turn = std::abs(swing.x) * YawCost + std::max(swing.y, 0.0F) + std::max(-swing.y, 0.0F) * RiseCost;
        const float score = std::min(room.seen, far) - turn * TurnCost;
        const int rank = Rank(room, swing, least);
        const bool isBetter = rank > 0 ? rank > bestRank || (rank == bestRank && score > bestScore)
                                       : bestRank == 0 && room.seen > mostSeen;
        if (isBetter) {
            best = swing;
            mostSeen = room.seen;
            bestRank = rank;
            if (rank > 0) bestScore = score;
        }
    }
    return best;
}

// Easing through a view that shows nothing of the body, or the inside of its head, is worse than a cut; and so is
// easing through one where what stays leaves no room to stand back, so that the body would fill the picture, on the way
// to one that does. A swing wanted for a single frame, as when a moving part pauses, is no reason to cut for room.
bool ViewDodge::IsWorthEasing(ViewSurroundings& world, float least, float nearest) const {
    const ViewSurroundings::Room shown = world.RoomAlong(world.Back(_swing));
    if (!IsShown(shown, nearest)) return false;
    return _isNewlyWanted || IsGood(shown, least) || IsPassing(shown, least) ||
           !IsGood(world.RoomAlong(world.Back(_wanted)), least);
}

Vec2 ViewDodge::Swing(ViewSurroundings& world, float least, float far, float nearest, float deltaTime) {
    constexpr float Margin = 1;  // Metres more that the way behind must give before the camera swings back.
    /// Seconds; a camera boxed in everywhere does not search every frame, but it finds a view that opens well before
    /// the hidden player is missed.
    constexpr float SearchGap = 0.1F;
    /// Seconds that the way behind must stay clear before a swing that still shows the body is given up, so that a
    /// body tumbling in and out of what hides it does not swing the view to and fro.
    constexpr float HomeHold = 0.5F;
    const bool isSwung = _wanted != Vec2(0);
    const Vec2 wasWanted = _wanted;
    _searchWait -= deltaTime;
    const ViewSurroundings::Room behind = world.RoomAlong(world.Back(Vec2(0)));
    const bool isHomeClear = IsGood(behind, least, isSwung ? Margin : 0) || IsPassing(behind, least);
    _homeClear = isHomeClear ? _homeClear + deltaTime : 0;
    const ViewSurroundings::Room swung = isSwung ? world.RoomAlong(world.Back(_wanted)) : behind;
    if (isHomeClear && (!isSwung || _homeClear >= HomeHold || !IsGood(swung, least))) {
        _wanted = Vec2(0);
    } else if (!isHomeClear && (!isSwung || !IsGood(swung, least)) && _searchWait <= 0) {
        // A swing that still stands back has lost the body only from sight, as when it tumbles through a bush and is
        // hidden from everywhere for a moment: it is kept unless another view shows more, and, as when boxed in, it
        // looks again a beat later rather than cut to a view that opens for a frame.
        const bool keeps = isSwung && swung.free >= least;
        const Vec2 kept = keeps ? _wanted : Vec2(0);
        _wanted = BestSwing(world, least, far, kept, keeps ? swung.seen : 0);
        _searchWait = _wanted == kept ? SearchGap : 0;
    }

    _isNewlyWanted = _wanted != wasWanted;
    if (deltaTime > 0) {
        constexpr float Arrived = 0.01F;  // Degrees; a swing eased this near is where it was going.
        _swing.x = SmoothDamp(_swing.x, _wanted.x, _velocity.x, SwingTime, deltaTime);
        _swing.y = SmoothDamp(_swing.y, _wanted.y, _velocity.y, SwingTime, deltaTime);
        // The easing only nears its end, and a view a hair off the one found is one more to look along each frame.
        if (glm::all(glm::lessThan(glm::abs(_swing - _wanted), Vec2(Arrived)))) {
            _swing = _wanted;
            _velocity = Vec2(0);
        }
    }
    _hasCut = _swing != _wanted && !IsWorthEasing(world, least, nearest);
    if (_hasCut) {
        _swing = _wanted;
        _velocity = Vec2(0);
    }
    return _swing;
}

void ViewDodge::Reset() {
    _swing = _wanted = _velocity = Vec2(0);
    _searchWait = _homeClear = 0;
    _hasCut = _isNewlyWanted = false;
}

}  // namespace Engine
