/*
 * Traces the circuit from the component's fields before building anything, so a path that fails to
 * trace logs its error and leaves no half-built road.
 */
#include "game/modes/drift/DriftTrack.h"

#include "engine/core/Engine.h"
#include "game/modes/drift/CourseBuilder.h"

namespace zv::game {

void DriftTrack::awake() {
  DriftCourseDef def{object().name().c_str(), start.x, start.z, startYaw, width, path.c_str()};
  CoursePath traced = traceCourse(def);
  if (!traced.error.empty()) {
    engine().log().write("error", traced.error);
    return;
  }
  CourseBuilder(object(), def, 0).buildTrack(traced);
}

}  // namespace zv::game
