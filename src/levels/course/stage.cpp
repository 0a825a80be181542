/*
 * Reads a stage's exit, radius and route from its content. `Describe` wraps the stage in
 * `RouteLines`, and `ReadField` then replaces the old steps and refuses a route without any.
 */
#include "levels/course/stage.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels {

void ReadField(const Node& node, Stage::RouteLines& lines) {
    Stage& stage = lines.stage;
    stage._route.clear();
    for (const Node& line : node.Elements()) AppendRouteLine(line, stage.Object(), stage.exit, stage._route);
    if (stage._route.empty()) node.Fail("a route needs a step");
}

void Stage::Describe(Fields& fields) {
    RouteLines lines{*this};
    // The route's lines are read with the exit, so it has to be set before them.
    fields.Required("exit", exit);
    fields("radius", radius);
    fields.Required("route", lines);
}

}  // namespace Cragspire::Levels
