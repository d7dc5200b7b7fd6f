#include "game/modes/drift/DriftCourses.h"

namespace zv::game {

namespace {

// name, start x, start z (m), start heading (degrees), asphalt width (m), path.
// Harder levels: narrower road, tighter and longer corners, more direction changes and hold zones.
const DriftCourseDef kCourses[kDriftCourseCount] = {
    {"Warm Up", -150, -260, 0, 26, "S70 C R60r55 S60 C L60r55 S60 C R90r50 S60 C L45r60 S60 C R45r60 S70"},
    {"Easy Esses", -40, -270, 0, 25,
     "S60 C R45r45 L90r45 C R90r45 C L90r45 C R45r45 S60 C R90r45 S50 C L90r45 S60"},
    {"First Hold", -120, -260, 0, 24, "S60 C R90r40 S60 Z S60 C L90r40 S50 C R120r40 S60 C L30r50 S70"},
    {"Hairpin Hill", -150, -270, 0, 23, "S70 C R150r32 S70 C L150r32 S70 C R150r32 S60 C L60r40 S60"},
    {"Figure Sweep", -60, -270, 0, 22,
     "S60 C R90r40 S60 C L180r35 S50 Z S40 R180r35 C S50 L90r40 S40 C R45r45 S60"},
    {"Long Drift", -230, -180, 90, 22,
     "S50 C L45r60 R135r50 C S60 C L135r50 R45r60 C S50 Z S40 C L90r45 S60"},
    {"Snake Pit", -260, -170, 90, 21,
     "S50 C R60r32 L120r32 C R120r32 C L120r32 C R120r32 C L60r32 S50 Z S60"},
    {"Double Back", -140, -250, 0, 20, "S70 C R180r30 S50 Z S50 C L180r30 S50 C R180r30 S50 C L90r30 S60"},
    {"Box Step", -200, -280, 0, 20,
     "S60 C R90r26 S50 C L90r26 S50 C R90r26 Z S60 C L90r26 S50 C R90r26 S50 C L90r26 S60"},
    {"Ridge Run", -270, -260, 45, 19,
     "S60 C R90r30 L135r28 C S50 R135r28 C L90r30 S50 Z S50 C R90r30 S40 C L45r35 S50"},
    {"Tight Knot", -180, -270, 0, 18,
     "S50 C R120r24 L120r24 C R120r24 C S50 Z S40 L90r25 C R150r24 S40 C L60r30 S60"},
    {"Harbour Loop", -20, -280, 0, 18,
     "S70 C L90r30 S40 C R180r26 S30 Z S40 C L180r26 C S40 R90r30 S40 Z S40 C L45r30 S40"},
    {"Spiral Mile", -250, -280, 0, 17,
     "S150 C R90r25 S140 C R90r25 S110 Z S30 R90r25 S100 C R90r22 S50 C R90r22 S40"},
    {"Chicane Alley", -280, -150, 90, 17,
     "S50 C L60r22 R120r22 L60r22 C S50 Z S40 R60r22 L120r22 R60r22 C S50 R90r25 C S40 L60r22 R60r22 S50"},
    {"Devil's Elbow", -200, -280, 0, 16,
     "S60 C R150r22 S50 C L150r22 S40 Z S40 C R150r22 S50 C L150r22 S40 C R60r25 S50"},
    {"Night Ribbon", -280, -260, 45, 15,
     "S50 C R90r20 L180r20 C R180r20 C S40 Z S40 L90r22 R135r20 C L90r22 S40 Z S40 C R45r25 S50"},
    {"Iron Maze", -250, -280, 0, 15,
     "S50 C R90r18 S30 L90r18 C S30 R180r17 S40 Z S40 C L180r17 C S40 R90r18 S40 C S30 Z S40"},
    {"Dragon's Tail", -290, -280, 0, 14,
     "S50 C R120r16 L160r15 C R160r15 S30 Z S30 C L160r15 C R120r16 S40 Z S40 L60r20 C R150r16 S30 Z S40"},
};

}  // namespace

const DriftCourseDef& driftCourse(int level) {
  if (level < 1 || level > kDriftCourseCount) level = 1;
  return kCourses[level - 1];
}

}  // namespace zv::game
