#pragma once
// A tyre friction curve: force coefficient as a function of slip. It rises smoothly from 0 to the
// extremum, falls to the asymptote and stays there; the coefficient times the stiffness times the
// wheel's load is the most force the tyre can give at that slip.
namespace zv {

struct FrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1;

  // Coefficient (load multiples) at a slip (sign ignored), stiffness included.
  float evaluate(float slip) const;
  bool operator==(const FrictionCurve&) const = default;
};

}  // namespace zv
