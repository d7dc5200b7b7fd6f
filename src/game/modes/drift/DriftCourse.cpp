/*
 * Traces the level's course once in awake(), has CourseBuilder make its objects, and answers
 * progress questions from the chain it keeps.
 */
#include "game/modes/drift/DriftCourse.h"

#include "engine/core/Engine.h"
#include "game/modes/drift/CourseBuilder.h"
#include "game/modes/drift/DriftCourses.h"

namespace zv::game {

void DriftCourse::awake() {
  const DriftCourseDef& def = driftCourse(level);
  path_ = traceCourse(def);
  if (!path_.error.empty()) {
    // After a failed trace chain_ stays empty, so remaining() gives 0 and nextGoal() null.
    engine().log().write("error", path_.error);
    return;
  }
  CourseBuilder builder(object(), def, level);
  for (auto& o : builder.build(path_)) chain_.emplace_back(o);
}

float DriftCourse::width() const {
  return driftCourse(level).width;
}

float DriftCourse::runoff() const {
  return driftCourse(level).runoff;
}

int DriftCourse::remaining() const {
  int n = 0;
  // A part waiting for removal already counts as passed.
  for (auto& o : chain_)
    if (o && !o->removalPending()) ++n;
  return n;
}

GameObject* DriftCourse::nextGoal() const {
  for (auto& o : chain_)
    if (o && !o->removalPending()) return o.get();
  return nullptr;
}

}  // namespace zv::game
