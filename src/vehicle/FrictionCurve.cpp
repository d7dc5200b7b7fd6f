#include "vehicle/FrictionCurve.h"

#include <cmath>

namespace zv {

float FrictionCurve::evaluate(float slip) const {
  float s = std::abs(slip);
  float ex = extremumSlip > 1e-3f ? extremumSlip : 1e-3f;
  float value;
  if (s <= ex) {
    // Rises with twice the mean slope and meets the extremum flat.
    float t = s / ex;
    value = extremumValue * t * (2 - t);
  } else if (s < asymptoteSlip) {
    float t = (s - ex) / (asymptoteSlip - ex);
    value = extremumValue + (asymptoteValue - extremumValue) * t * t * (3 - 2 * t);
  } else {
    value = asymptoteValue;
  }
  return value * stiffness;
}

}  // namespace zv
