#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "engine/content/node.h"

namespace Cragspire::Levels {

/// How a climber gets to a step's target; docs/content/courses.md describes each.
enum class RouteAction { Walk, Jump, Double, Ladder, Board, Leave, Bounce, Enter, Rise, Wait, Pole, Grab };

/// One step of the way through a stage.
struct RouteStep {
    RouteAction action = RouteAction::Walk;
    bool isTimed = false;     ///< It crosses the way of a moving hazard, and needs a gap.
    Ref<SceneObject> anchor;  ///< The piece that it leads to, or else the stage.
    Vec3 offset{0};           ///< In the anchor's space.
    std::string text;         ///< As it was written, for messages.

    /// Where the feet go, in the world. It moves with its anchor.
    Vec3 Target() const { return anchor->WorldPose().TransformPoint(offset); }
    /// Where the step ends: the target, or for a ladder the deck behind its top.
    Vec3 End() const;
};

/// Reads one line of a route, such as "jump Beam 0 0 -3; walk Beam 0 0 3", and adds its steps for each piece of that
/// name below `stage`. Throws a `ContentError` for a wrong line.
void AppendRouteLine(const Node& line, SceneObject& stage, Vec3 exit, std::vector<RouteStep>& route);

}  // namespace Cragspire::Levels
