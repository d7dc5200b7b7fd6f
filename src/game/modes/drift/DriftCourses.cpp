#include "game/modes/drift/DriftCourses.h"

namespace zv::game {

namespace {

constexpr float kLeastRunoff = kKerbWidth + kClearPastKerb;  // m

// name, start x, start z (m), start heading (degrees), asphalt width (m), path, run-off (m of gravel
// beside the asphalt: the kerb, then the clear ground before the "fail" volumes).
// Harder levels: narrower road, tighter and longer corners, more direction changes and hold zones. The
// first levels forgive a wide slide with more run-off; from level 6 on there is the least, kClearPastKerb
// past the kerb.
const DriftCourseDef kCourses[kDriftCourseCount] = {
    {"Warm Up", -150, -260, 0, 26,
     "F70 C FR55:60 F60 C FL55:60 F60 C FR50:90 F60 C FL60:45 F60 C FR60:45 F70", kKerbWidth + 8},
    {"Easy Esses", -40, -270, 0, 25,
     "F60 C FR45:45 FL45:90 C FR45:90 C FL45:90 C FR45:45 F60 C FR45:90 F50 C FL45:90 F60", kKerbWidth + 7},
    {"First Hold", -120, -260, 0, 24, "F60 C FR40:90 F60 Z F60 C FL40:90 F50 C FR40:120 F60 C FL50:30 F70",
     kKerbWidth + 6},
    {"Hairpin Hill", -150, -270, 0, 23, "F70 C FR32:150 F70 C FL32:150 F70 C FR32:150 F60 C FL40:60 F60",
     kKerbWidth + 5},
    {"Figure Sweep", -60, -270, 0, 22,
     "F60 C FR40:90 F60 C FL35:180 F50 Z F40 FR35:180 C F50 FL40:90 F40 C FR45:45 F60", kKerbWidth + 4.5},
    {"Long Drift", -230, -180, 90, 22,
     "F50 C FL60:45 FR50:135 C F60 C FL50:135 FR60:45 C F50 Z F40 C FL45:90 F60", kLeastRunoff},
    {"Snake Pit", -260, -170, 90, 21,
     "F50 C FR32:60 FL32:120 C FR32:120 C FL32:120 C FR32:120 C FL32:60 F50 Z F60", kLeastRunoff},
    {"Double Back", -140, -250, 0, 20, "F70 C FR30:180 F50 Z F50 C FL30:180 F50 C FR30:180 F50 C FL30:90 F60",
     kLeastRunoff},
    {"Box Step", -200, -280, 0, 20,
     "F60 C FR26:90 F50 C FL26:90 F50 C FR26:90 Z F60 C FL26:90 F50 C FR26:90 F50 C FL26:90 F60",
     kLeastRunoff},
    {"Ridge Run", -270, -260, 45, 19,
     "F60 C FR30:90 FL28:135 C F50 FR28:135 C FL30:90 F50 Z F50 C FR30:90 F40 C FL35:45 F50", kLeastRunoff},
    {"Tight Knot", -180, -270, 0, 18,
     "F50 C FR24:120 FL24:120 C FR24:120 C F50 Z F40 FL25:90 C FR24:150 F40 C FL30:60 F60", kLeastRunoff},
    {"Harbour Loop", -20, -280, 0, 18,
     "F70 C FL30:90 F40 C FR26:180 F30 Z F40 C FL26:180 C F40 FR30:90 F40 Z F40 C FL30:45 F40", kLeastRunoff},
    {"Spiral Mile", -250, -280, 0, 17,
     "F150 C FR25:90 F140 C FR25:90 F110 Z F30 FR25:90 F100 C FR22:90 F50 C FR22:90 F40", kLeastRunoff},
    {"Chicane Alley", -280, -150, 90, 17,
     "F50 C FL22:60 FR22:120 FL22:60 C F50 Z F40 FR22:60 FL22:120 FR22:60 C F50 FR25:90 C F40 FL22:60 "
     "FR22:60 F50",
     kLeastRunoff},
    {"Devil's Elbow", -200, -280, 0, 16,
     "F60 C FR22:150 F50 C FL22:150 F40 Z F40 C FR22:150 F50 C FL22:150 F40 C FR25:60 F50", kLeastRunoff},
    {"Night Ribbon", -280, -260, 45, 15,
     "F50 C FR20:90 FL20:180 C FR20:180 C F40 Z F40 FL22:90 FR20:135 C FL22:90 F40 Z F40 C FR25:45 F50",
     kLeastRunoff},
    {"Iron Maze", -250, -280, 0, 15,
     "F50 C FR18:90 F30 FL18:90 C F30 FR17:180 F40 Z F40 C FL17:180 C F40 FR18:90 F40 C F30 Z F40",
     kLeastRunoff},
    {"Dragon's Tail", -290, -280, 0, 14,
     "F50 C FR16:120 FL15:160 C FR15:160 F30 Z F30 C FL15:160 C FR16:120 F40 Z F40 FL20:60 C FR16:150 F30 Z "
     "F40",
     kLeastRunoff},
};

}  // namespace

// The reference points into a constant table that lasts as long as the program, so callers such as
// the course builder may keep it.
const DriftCourseDef& driftCourse(int level) {
  // Replaces a bad number instead of failing, so 0 or 19 gives the first course and the index
  // below stays inside the table.
  if (level < 1 || level > kDriftCourseCount) level = 1;
  // Levels count from 1 and the table from 0: level 7 reads entry 6, "Snake Pit".
  return kCourses[level - 1];
}

}  // namespace zv::game
