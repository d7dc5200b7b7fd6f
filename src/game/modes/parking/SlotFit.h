#pragma once
// How far a car may stray in a slot, kept on the slot's (or a stage's) marker by the level builder from
// the same slack that places the marker's two corner triggers: a car held straight reaches both
// triggers exactly when its centre is within `slackX` of the marker sideways and `slackZ` lengthways.
// The parking hint reads it to say what keeps a car that is partly in from counting as in.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv::game {

// What stops the car counting as in, as the hint names it.
enum class FitHint {
  Inside,         // both triggers are (or would be) reached
  Straighten,     // the car is at an angle to the lines
  MoveLeft,       // off-centre to the car's right
  MoveRight,      // off-centre to the car's left
  TooFarIn,       // past the slack towards the closed end
  NotFarEnough,   // short of it, towards the open end
  TooFarForward,  // a box open at both ends: ahead of the slack along the car's heading
  TooFarBack,
};

class SlotFit : public Component {
 public:
  float slackX = 0.4f;  // m the car's centre may stray sideways
  float slackZ = 0.7f;  // m lengthways
  int inward = 0;       // +1: the closed end is the marker's forward (+z), -1: its back, 0: none

  static constexpr float kMaxStraightDegrees = 4;  // a car turned further is told to straighten first

  // The hint for a car whose centre is at (x, z) m in the marker's frame (x right, z forward), its
  // heading `yawDegrees` from the marker's forward (clockwise seen from above).
  FitHint hint(float x, float z, float yawDegrees) const;

  static void describe(ClassBuilder<SlotFit>& b) {
    b.field("slackX", &SlotFit::slackX).min(0);
    b.field("slackZ", &SlotFit::slackZ).min(0);
    b.field("inward", &SlotFit::inward);
  }
};

// The hint's words, in English (the string table has the Turkish).
const char* fitHintText(FitHint hint);

}  // namespace zv::game
