/*
 * Adds three level types to the registry it is given, in one call.
 */
#include "levels/course/register_course.h"

#include "levels/course/course.h"

namespace Cragspire {

void RegisterCourse(Engine::Registry& registry) {
    registry.AddAll<Levels::Course, Levels::Landing, Levels::Stage>();
}

}  // namespace Cragspire
