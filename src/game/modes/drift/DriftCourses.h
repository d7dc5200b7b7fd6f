#pragma once
// The 18 drift courses, from a wide first slide to a narrow hairpin maze, each a path on the one drift
// map (see CoursePath.h for the moves). Level N is driftCourse(N).
#include "game/modes/track/CoursePath.h"
#include "game/progress/Keys.h"

namespace zv::game {

inline constexpr int kDriftCourseCount = keys::kDriftLevelCount;
// m of clear gravel, at the least, between a kerb's outer edge and the "fail" ground on every level: a car
// with a wheel over the kerb has room to slide on before the level is lost.
inline constexpr float kClearPastKerb = 4;

// Level 1..18; any other number gives level 1's course.
const DriftCourseDef& driftCourse(int level);

}  // namespace zv::game
