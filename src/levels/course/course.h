#pragma once

#include "engine/content/asset_id.h"
#include "levels/course/stage.h"

namespace Cragspire::Levels {

/// Marks a child of a `Course` as the start (number 0) or a save point.
class Landing : public Component {
public:
    int number = 0;

    void Describe(Fields& fields) override;
};

/// Chains its children entry to exit, winding them round its own axis, and puts a dead zone under every stage.
class Course : public Component {
public:
    /// A stage, with its place in the course.
    struct Leg {
        Ref<Stage> stage;
        int from = 0;  ///< The number of the last landing before it.
    };

    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void OnCreate() override;

    /// In the order in which they are climbed.
    const std::vector<Leg>& Legs() const { return _legs; }
    /// The start and then every save point, each on its floor and facing the way on.
    std::vector<Ref<SceneObject>> Landings() const;
    /// The steps that lead from the landing `number` to the next one, or from the last to the prize.
    std::vector<RouteStep> RouteFrom(int number) const;

private:
    void CollectLegs();
    float Heading(Vec3 entry, const Stage& stage, float progress) const;
    void DigPit(size_t leg);

    std::optional<Vec2>
        _radius;  ///< Metres from the axis at the start and at the end; without it the course runs straight.
    std::optional<float> _start;  ///< Metres from the axis to the start, where that lies outside the spiral.
    bool _clockwise = false;      ///< Seen from above.
    Template _pit;                ///< A unit cube that kills.
    float _pitDepth = 9;    ///< Metres below the lowest floor nearby. The turn below needs its headroom under that.
    float _pitMargin = 15;  ///< Metres that a pit reaches beyond the route; a double jump carries 12.

    std::vector<Leg> _legs;
};

}  // namespace Cragspire::Levels
