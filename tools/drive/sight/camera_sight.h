#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/view.h"
#include "tools/drive/sight/drawn_solid.h"

namespace Engine {
class SceneObject;
class ShapeIndex;
class World;
}  // namespace Engine

namespace Drive {

/// Where the picture starts: the near plane's rectangle, and the eye behind it.
struct NearPlane {
    Vec3 eye{0};
    Vec3 center{0};
    Engine::Quat rotation;
    Engine::Vec2 halfSize{0};  ///< Metres across and up from the centre.
    Quad corners;

    NearPlane(const Engine::View& view, float nearClip);
    /// Points spread over the rectangle, the eye first, then the corners.
    std::vector<Vec3> Samples() const;
};

/// A solid that the near plane cuts into, so that the screen shows its inside.
struct Intrusion {
    std::string what;  ///< Its kind and object path.
    float depth = 0;   ///< Metres from the deepest point of the near plane to the surface.
    /// Another climber, or a pet: the camera passes through the crowd, as it must on a busy ledge, and a body that
    /// brushes the lens is gone in a moment. The player's own body and the scenery never are.
    bool isOtherBody = false;
};

/// How much of the player the screen shows.
struct PlayerSight {
    int seen = 0;
    int points = 0;
    std::string hiddenBy;  ///< What stands in front of the first point that is not seen, or "off screen".
    float bodyDistance = Engine::Infinity;  ///< Metres from the eye to the nearest drawn triangle of the body.
    float heightShare = 0;                  ///< Of the picture's height, from 0 to 1, that the drawn body spans.
};

/// The check's own look at a frame as the screen shows it: at the drawn triangles of every opaque shape, and at the
/// colliders. Each call works from the world as it stands, and shares nothing with the camera's own model of it.
class CameraSight {
public:
    /// The solids that the near plane cuts into: scenery, the player's own body and those of other characters.
    std::vector<Intrusion> Intrusions(Engine::World& world, const Engine::View& view, float nearClip);
    /// Tests the line of sight to the head, the middle and the feet of `body`, whose origin is its middle.
    PlayerSight SightOf(Engine::World& world, const Engine::View& view, float nearClip,
                        const Engine::SceneObject& body);
    /// What first stands between the eye and `point`, if anything: an opaque drawn shape or a collider of the
    /// scenery. Bodies are looked through, and so is what lies within a hand's breadth of the point.
    std::optional<std::string> Blocker(Engine::World& world, const Engine::View& view, Vec3 point);

private:
    /// The index of shapes as a drawn frame would find it now.
    Engine::ShapeIndex* DrawnShapes(Engine::World& world);
    void AddDrawnIntrusions(Engine::World& world, const Engine::View& view, const NearPlane& plane,
                            std::vector<Intrusion>& found);
    static void AddColliderIntrusions(Engine::World& world, const NearPlane& plane, std::vector<Intrusion>& found);
    float DistanceToBody(Engine::World& world, Vec3 eye, const Engine::SceneObject& body);
    float HeightShareOfBody(Engine::World& world, const Engine::View& view, float nearClip,
                            const Engine::SceneObject& body);

    DrawnSolid _solid;
    std::vector<size_t> _bodyShapes;  ///< The places in the index of the body's drawn parts.
    std::optional<std::pair<const Engine::World*, int64_t>> _shownFrame;  ///< The frame last made ready to be drawn.
};

}  // namespace Drive
