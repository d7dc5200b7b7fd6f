#include "game/modes/parking/SlotFit.h"

#include <cmath>

namespace zv::game {

FitHint SlotFit::hint(float x, float z, float yawDegrees) const {
  // A slot takes the car either way round: only the angle to the lines matters.
  const float off = std::remainder(yawDegrees, 180.0f);
  if (std::fabs(off) > kMaxStraightDegrees) return FitHint::Straighten;
  // Which of the car's sides the marker's +x is on: the car facing the marker's back has it on its left.
  const float facing = std::fabs(std::remainder(yawDegrees, 360.0f)) <= 90 ? 1.0f : -1.0f;
  // The larger overshoot past its slack (m) is the one to fix first.
  const float overX = std::fabs(x) - slackX, overZ = std::fabs(z) - slackZ;
  if (overX <= 0 && overZ <= 0) return FitHint::Straighten;  // straight it would count: the angle is off
  if (overX >= overZ) return x * facing > 0 ? FitHint::MoveLeft : FitHint::MoveRight;
  if (inward != 0) return z * static_cast<float>(inward) > 0 ? FitHint::TooFarIn : FitHint::NotFarEnough;
  return z * facing > 0 ? FitHint::TooFarForward : FitHint::TooFarBack;
}

const char* fitHintText(FitHint hint) {
  switch (hint) {
    case FitHint::Inside:
      return "PARTLY IN - STRAIGHTEN UP";
    case FitHint::Straighten:
      return "AT AN ANGLE - STRAIGHTEN UP";
    case FitHint::MoveLeft:
      return "OFF-CENTRE TO THE RIGHT - MOVE LEFT";
    case FitHint::MoveRight:
      return "OFF-CENTRE TO THE LEFT - MOVE RIGHT";
    case FitHint::TooFarIn:
      return "TOO FAR IN";
    case FitHint::NotFarEnough:
      return "NOT FAR ENOUGH IN";
    case FitHint::TooFarForward:
      return "TOO FAR FORWARD";
    case FitHint::TooFarBack:
      return "TOO FAR BACK";
  }
  return "";
}

}  // namespace zv::game
