#pragma once

#include "engine/maths/vector.h"

namespace Engine {

/// What a follow camera's dodge asks of the world around it, from this frame's pivot.
class ViewSurroundings {
public:
    /// How far back a camera may stand along a direction: `free` out of the walls, and `seen` also with the body it
    /// follows in sight. `seen` is 0 where the body is hidden from every place along the way. `steady` is `seen` with
    /// what moves left out: where it is farther, only a moving part hides the body, which may soon show again.
    struct Room {
        float free = 0;
        float seen = 0;
        float steady = 0;
        /// The share of the picture's height that the body spans from `seen` back, as the camera frames it: from 0 to
        /// 1, which is also what is assumed where nothing tells. It is worked out only nearer than `FramedWithin`, and
        /// is 0 farther.
        float share = 1;
    };
    /// Metres back from which a view is good however it frames the body: the least good view and the margin by which
    /// the way behind must beat it to swing back.
    static constexpr float FramedWithin = 6;

    virtual ~ViewSurroundings() = default;
    /// The way back from the pivot when the view is swung by a yaw and a pitch, in degrees.
    virtual Vec3 Back(Vec2 swing) const = 0;
    virtual Room RoomAlong(Vec3 back) = 0;

protected:
    ViewSurroundings() = default;
    ViewSurroundings(const ViewSurroundings&) = default;
    ViewSurroundings& operator=(const ViewSurroundings&) = default;
};

/// Swings a follow camera over or round whatever leaves it no view of the body from behind: a wall at its back, or
/// something between. It keeps a swing while that still shows the body and the way behind is not clear for good, and
/// eases back once it is, so that the view does not flip between two places as the body moves.
class ViewDodge {
public:
    /// Degrees by which the camera may pitch further down (x) and up (y) from its view.
    Vec2 pitchRoom{60, 20};

    /// The swing to add to the view this frame. A view is good when it can stand `least` metres back with the body in
    /// sight, `least` being at most a metre under `ViewSurroundings::FramedWithin`; of those it takes one that sees up
    /// to `far` for the least turn. It cuts to a new swing at once when the eased one would hide the body, or leave the
    /// camera nearer than `nearest`, as in the player's head. Where only a moving part hides the body from behind, it
    /// does not swing, nor cut for it: the part will be gone in a beat.
    Vec2 Swing(ViewSurroundings& world, float least, float far, float nearest, float deltaTime);
    void Reset();
    /// Whether this frame's swing was a cut rather than eased: the camera's distance then comes out at once too, for
    /// easing it out from where the cut left it would show the body from near for a beat.
    bool HasCut() const { return _hasCut; }

private:
    Vec2 Clamped(Vec2 swing) const;
    static int Rank(ViewSurroundings::Room room, Vec2 swing, float least);
    Vec2 BestSwing(ViewSurroundings& world, float least, float far, Vec2 kept, float keptSeen) const;
    bool IsWorthEasing(ViewSurroundings& world, float least, float nearest) const;

    Vec2 _swing{0};   ///< As shown.
    Vec2 _wanted{0};  ///< Where it is going.
    Vec2 _velocity{0};
    float _searchWait = 0;  ///< Seconds before it looks again for a way that it did not find.
    float _homeClear = 0;   ///< Seconds for which the way behind has been clear.
    bool _hasCut = false;
    bool _isNewlyWanted = false;  ///< Whether this frame chose where it is going.
};

}  // namespace Engine
