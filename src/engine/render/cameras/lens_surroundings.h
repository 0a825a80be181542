#pragma once

#include <optional>
#include <vector>

#include "engine/render/cameras/drawn_body.h"
#include "engine/render/cameras/near_solids.h"
#include "engine/render/cameras/view_dodge.h"

namespace Engine {

struct Lens;

/// What is round a follow camera's lens: the drawn solids near it, and what they leave it. It answers where the lens
/// may stand, how far back along a line, and from where the body that it follows is in sight. Both follow cameras
/// keep one, so that they keep out of scenery, and keep the body in sight, by the same rules.
class LensSurroundings {
public:
    /// The body that a camera follows, this frame.
    struct Body {
        Vec3 middle{0};
        Vec3 up{0, 1, 0};
        float reach = 0;  ///< Metres along `up` from the middle to its head and its feet.
        /// What is drawn of it is this object's shapes and those below it.
        const SceneObject* drawn = nullptr;
    };
    /// Which of the solids a question is about.
    enum class Kind : uint8_t { Thick = 1, Thin = 2, Any = 3 };

    /// Metres kept between a line of sight and what it passes, for the body moves on after the camera has placed
    /// itself.
    static constexpr float SightClearance = 0.12F;
    /// Metres from the pivot of a view that shows the body well; behind anything nearer the camera swings round,
    /// unless that nearer view still frames the body small, as one that looks down on it does. At 3 m the body spans
    /// half the picture's height, and hides the way ahead; at 5 m about a third.
    static constexpr float LeastView = 5;

    /// What a camera's frame asks about.
    struct Frame {
        Vec3 around{0};            ///< Where the solids are gathered round: the pivot, before it is moved out of walls.
        float farthest = 0;        ///< Metres back from the pivot that the lens may ever stand.
        Vec3 pivot{0};             ///< This frame's, out of the walls.
        float reach = 0;           ///< Metres back from it that the lens may stand this frame, whichever way it swings.
        float radius = 0;          ///< Metres that the lens keeps from what is drawn.
        std::optional<Body> body;  ///< To be kept in sight, if it is shown.
        float step = 0;            ///< Seconds since its last frame, by the clock that the camera is stepped with.
        float fieldOfView = 60;    ///< Degrees, of the lens, from the bottom of the picture to its top.
        std::optional<Vec3> aim;   ///< What the lens looks at, where that is not the pivot, as the body's middle.
    };

    /// Metres from the main camera within which the follow cameras may meet what is drawn: the most of all that have
    /// asked a question in this world. The shapes there must be where they are drawn, such as the parts that an
    /// animator poses, so that a frame places the camera alike whether it is drawn or not.
    static float Reach();
    /// The distance from a lens to the corners of its near plane, on a screen of `aspect` (width over height): what
    /// a camera must keep from walls so that none is cut open.
    static float NearCorners(const Lens& lens, float aspect);
    /// That of the main camera's lens with the field of view `fieldOfView`, on this screen, and never under `least`.
    static float KeepOut(float fieldOfView, float least);

    /// Shapes that are left out, such as the body that the camera follows. It is asked once of each shape.
    void SetSkipped(std::function<bool(const Shape&)> skips) { _near.skips = std::move(skips); }
    /// Readies a frame's questions, before any of them.
    void Ready(const Frame& frame);
    /// Asks nothing this frame, as in first person.
    void Forget();
    /// Forgets what it had gathered too, as when the camera cuts elsewhere.
    void Clear();

    /// Whether the lens at `point` would be in a solid of that kind, or nearer to it than the radius.
    bool IsBlocked(Vec3 point, Kind kind) const;
    /// How far back from the pivot along `back` the lens may stand, up to `free` and at least `nearest`, and where
    /// the body is in sight.
    ViewSurroundings::Room RoomAlong(Vec3 back, float free, float nearest);
    /// Where the lens, shown `shown` back along `back` on its way to `wanted`, is to stand to be out of thin solids
    /// (poles, rails, rings), which it may pass rather than jump in front of the body; nothing when it is not in one.
    std::optional<float> OutOfThin(Vec3 back, float shown, float wanted, float nearest);
    /// Where the lens, shown `shown` back along `back`, is to stand this frame when `room` leaves it less: at once
    /// nearer, but only gently where just a moving part hides the body, for that may be gone before the lens got
    /// there, and never through that part. Nothing when the room is not nearer, and the camera eases back its own way.
    std::optional<float> ComingIn(Vec3 back, ViewSurroundings::Room room, float shown, float deltaTime) const;

private:
    /// A solid that may stand between the camera and the body.
    struct Across {
        const NearSolids::Solid* solid = nullptr;
        /// A pole, a rail or a ring: too narrow to hide the body unless it is near enough to fill much of the view.
        /// A board, however thin, can hide the body from anywhere.
        bool isNarrow = false;
        Bounds bounds;  ///< Grown by the clearance kept from them.
    };

    static bool IsNarrow(const PlacedSolid& solid);
    bool Touches(const NearSolids::Solid& solid, Vec3 point) const;
    void SolidsAlong(Vec3 from, Vec3 to, Kind kind, bool skipsAtFrom);
    bool IsBlockedAlong(Vec3 point, bool withMoving = true) const;
    float DrawnFree(Vec3 back, float free, float nearest);
    float DrawnFreeOfHidden(Vec3 back, float free, float nearest);
    void SolidsInSight(float reach);
    void SolidsInSightAlong(Vec3 from, Vec3 to);
    float SeenDistance(Vec3 back, float free, float nearest, bool withMoving) const;
    bool Sees(Vec3 eye, bool withMoving) const;
    /// The share of the picture's height that the drawn body spans from `distance` back along `back`: 1 where the
    /// lens is in it.
    float BodyShare(Vec3 back, float distance);
    static bool Hides(const Across& solid, Vec3 eye, Vec3 point);

    NearSolids _near;
    DrawnBody _drawn;
    Vec3 _pivot{0};
    float _fieldOfView = 60;
    std::optional<Vec3> _aim;
    float _radius = 0;
    std::optional<Body> _body;
    std::vector<Across> _acrossSight;  ///< This frame's.
    // Lists that one question makes and reads, and no other: `RoomAlong` reads the solids along its line, which
    // `DrawnFree` found, to tell whether the eye is in one.
    std::vector<const NearSolids::Solid*> _along;
    std::vector<const Across*> _acrossHere;
};

}  // namespace Engine
