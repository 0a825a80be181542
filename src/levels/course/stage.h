#pragma once

#include <optional>

#include "levels/course/route.h"

namespace Cragspire::Levels {

/// A short obstacle run. It starts at its object's origin, leads along +z and has one route through it.
class Stage : public Component {
public:
    Vec3 exit{0};                 ///< Where it ends, in its own space: the middle of the next landing's floor.
    std::optional<float> radius;  ///< Metres from the course's axis at which it ends, in place of the course's own.

    void Describe(Fields& fields) override;

    const std::vector<RouteStep>& Route() const { return _route; }
    Vec3 Entry() const { return Object().Position(); }
    Vec3 Exit() const { return Object().WorldPose().TransformPoint(exit); }

private:
    /// Lets `Describe` read the lines of a route, which need the stage's pieces and its exit.
    struct RouteLines {
        Stage& stage;
    };
    friend void ReadField(const Node& node, RouteLines& lines);

    std::vector<RouteStep> _route;
};

}  // namespace Cragspire::Levels
