// Once per fixed step: steering, gearbox, engine and brakes. The results are the torques each wheel
// gets in the substeps that follow.
#include <algorithm>
#include <cmath>

#include "vehicle/CarParts.h"

namespace zv::carparts {

namespace {
constexpr float kRpmResponse = 2.5f;    // kg·m²/s: how fast an engine of inertia 1 follows its load
constexpr float kLaunchSlip = 0.45f;    // share of the rpm range the first-gear clutch slips at rest
constexpr float kHoldSpeed = 0.3f;      // m/s: slower than this, a car off the pedals is held
constexpr float kHoldAfter = 0.1f;      // s off the pedals and that slow before the hold takes the car
constexpr float kLeftHoldSpeed = 0.8f;  // m/s: the same for a car nobody controls (a finish took it)
constexpr float kBrakingFadeRpm = 300;  // rpm above idle over which engine braking fades in
constexpr float kReverseSpeed = 0.5f;   // m/s: below it the automatic box may change direction
constexpr float kAmbient = 20;          // °C
constexpr float kOverheat = 110;        // °C: above it the engine loses power
constexpr float kBlink = 0.5f;          // s per indicator lamp phase
constexpr float kRadPerSecToRpm = 60.0f / (2 * kPi);

bool driven(const GearboxSettings& g, size_t wheel) {
  bool front = wheel < 2;
  return g.driveWheels == 2 || (g.driveWheels == 0 ? front : !front);
}

// The pedals as the engine and brakes see them this step.
struct Pedals {
  float throttle = 0, brake = 0;
};

// The automatic box backs up while the driver holds the brake at a standstill; the pedals swap.
Pedals chooseDirection(CarRig& car, const DrivetrainContext& c) {
  CarState& s = car.state;
  Pedals p{c.input.throttle, c.input.brake};
  if (c.automatic && c.canControl && !c.sleeping) {
    if (s.gear >= 0 && p.brake > 0.1f && p.throttle < 0.05f && s.forwardSpeed < kReverseSpeed) s.gear = -1;
    if (s.gear == -1 && p.throttle > 0.1f && s.forwardSpeed > -kReverseSpeed) s.gear = 1;
  }
  int forwardGears = static_cast<int>(car.settings.gearbox.ratios.size());
  if (s.gear > forwardGears) s.gear = forwardGears;
  s.reversing = s.gear == -1;
  if (s.reversing && c.automatic && c.canControl) std::swap(p.throttle, p.brake);
  if (c.sleeping || !s.engineRunning) p.throttle = 0;
  return p;
}

// Steering follows the input at the sensitivity's pace, with less lock at speed; Ackermann turns
// both front wheels about one point on the rear axle's line, the inner one more, so they roll round
// a corner instead of scrubbing.
void steer(CarRig& car, const DrivetrainContext& c) {
  const SteeringSettings& st = car.settings.steering;
  CarState& s = car.state;
  if (!c.sleeping) {
    float target = c.input.steer * st.maxAngleAt(s.speed);
    float rate = std::max(0.0f, st.sensitivity) * st.maxAngle * c.dt;
    s.steerAngle += std::clamp(target - s.steerAngle, -rate, rate);
  }
  float applied = std::clamp(s.steerAngle + s.counterSteer, -st.maxAngle, st.maxAngle);
  auto& w = car.wheels;
  float wheelbase = std::abs(w[0].attach.z - w[2].attach.z);
  float track = std::abs(w[1].attach.x - w[0].attach.x);
  float left = applied, right = applied;
  if (std::abs(applied) > 0.01f && wheelbase > 0.1f) {
    float radius = wheelbase / std::tan(std::abs(applied) * kDegToRad);  // m, to the car's centre line
    float inner = std::atan(wheelbase / std::max(0.1f, radius - track * 0.5f)) * kRadToDeg;
    float outer = std::atan(wheelbase / (radius + track * 0.5f)) * kRadToDeg;
    float sign = applied > 0 ? 1.0f : -1.0f;
    left = sign * (applied > 0 ? outer : inner);
    right = sign * (applied > 0 ? inner : outer);
  }
  w[0].state.steerAngle = left;
  w[1].state.steerAngle = right;
  w[2].state.steerAngle = w[3].state.steerAngle = 0;
}

float ratioOf(const GearboxSettings& g, int gear) {
  int forwardGears = static_cast<int>(g.ratios.size());
  float ratio = 0;
  if (gear > 0 && gear <= forwardGears) ratio = g.ratios[static_cast<size_t>(gear - 1)];
  if (gear < 0) ratio = -g.reverseRatio;
  return ratio * g.finalDrive;
}

// The driven wheels' mean spin (rad/s) and radius (m).
struct Axle {
  float omega = 0, radius = 0;
  int count = 0;
};

Axle drivenAxle(const CarRig& car) {
  Axle a;
  for (size_t i = 0; i < 4; ++i)
    if (driven(car.settings.gearbox, i)) {
      a.omega += car.wheels[i].state.omega;
      a.radius += car.tuning[i]->radius;
      ++a.count;
    }
  a.omega /= static_cast<float>(std::max(1, a.count));
  a.radius /= static_cast<float>(std::max(1, a.count));
  return a;
}

// The automatic box shifts on road speed, so a spinning wheel does not run it up and down through
// the gears. Returns the engine rpm the driven wheels ask for in the gear it ends in.
float shiftGears(CarRig& car, const DrivetrainContext& c, const Axle& axle) {
  const GearboxSettings& g = car.settings.gearbox;
  CarState& s = car.state;
  int forwardGears = static_cast<int>(g.ratios.size());
  float ratio = ratioOf(g, s.gear);
  s.gearRatio = ratio;
  s.shiftTimer = std::max(0.0f, s.shiftTimer - c.dt);
  float wheelRpm = std::max(0.0f, axle.omega * ratio) * kRadPerSecToRpm;
  float roadRpm = std::abs(s.forwardSpeed / std::max(0.05f, axle.radius) * ratio) * kRadPerSecToRpm;
  if (c.automatic && s.gear >= 1 && s.shiftTimer <= 0 && s.engineRunning) {
    if (roadRpm > g.shiftUpRPM && s.gear < forwardGears && s.grounded >= 2) {
      ++s.gear;
      s.shiftTimer = g.shiftTime;
    } else if (roadRpm < g.shiftDownRPM && s.gear > 1) {
      --s.gear;
      s.shiftTimer = g.shiftTime * 0.5f;
    }
    if (s.gear > 0) ratio = g.ratios[static_cast<size_t>(s.gear - 1)] * g.finalDrive;
    s.gearRatio = ratio;
    wheelRpm = std::max(0.0f, axle.omega * ratio) * kRadPerSecToRpm;
  }
  return wheelRpm;
}

// Engine speed: held by the wheels, but never below idle (the clutch slips); in first gear and
// reverse the clutch margin lets the engine rev up with the throttle for a launch, a slip that
// closes as the wheels catch up, so the engine climbs with the car through the gear.
void engineSpeed(CarRig& car, float throttle, float wheelRpm, float dt) {
  const EngineSettings& e = car.settings.engine;
  CarState& s = car.state;
  float span = std::max(0.0f, e.maxRPM - e.minRPM);
  float target = 0;
  if (s.engineRunning) {
    bool coupled = s.gear != 0;
    target = coupled ? std::max(e.minRPM, wheelRpm) : e.minRPM + throttle * span;
    if (coupled && std::abs(s.gear) == 1 && car.settings.gearbox.clutchMarginAtFirstGear) {
      float slip = throttle * kLaunchSlip * span;       // rpm the clutch slips at a standstill
      float engaged = std::max(1.0f, e.minRPM + slip);  // rpm where it has closed
      float closing = std::clamp(1 - wheelRpm / engaged, 0.0f, 1.0f);
      target = std::max(target, std::max(e.minRPM, wheelRpm) + slip * closing);
    }
    target = std::min(target, e.maxRPM * 1.02f);
  }
  float response = s.engineRunning ? kRpmResponse / std::max(0.01f, e.inertia) : 3.0f;
  s.rpm += (target - s.rpm) * std::min(1.0f, dt * response);
}

// Torque at the crank with boost, turbo, heat and engine braking; returns whether the rev limiter cut in.
bool engineTorque(CarRig& car, const DrivetrainContext& c, float throttle, const Axle& axle) {
  const EngineSettings& e = car.settings.engine;
  CarState& s = car.state;
  bool limiter = e.revLimiter && s.rpm >= e.maxRPM * 0.985f;
  bool reverseTop = s.gear < 0 && -s.forwardSpeed * 3.6f >= car.settings.gearbox.reverseMaxSpeed;
  if (limiter || s.speed >= e.maxSpeed || reverseTop) throttle = 0;
  s.throttle = throttle;

  s.boosting = e.useNOS && c.input.boost > 0.5f && s.nos > 0 && s.engineRunning && throttle > 0;
  s.nos = s.boosting ? std::max(0.0f, s.nos - c.dt) : std::min(e.nosCapacity, s.nos + 0.1f * c.dt);
  float pressureTarget =
      e.useTurbo ? throttle * std::clamp(s.rpm / std::max(1.0f, e.maxRPM) * 1.4f - 0.2f, 0.0f, 1.0f) : 0;
  s.turboPressure += (pressureTarget - s.turboPressure) * std::min(1.0f, 2 * c.dt);

  float span = std::max(0.0f, e.maxRPM - e.minRPM);
  float torque = e.maxTorque * torqueCurve(e, s.rpm) * throttle;
  if (s.boosting) torque *= e.nosTorqueMultiplier;
  torque *= 1 + e.turboBoost * s.turboPressure;
  if (e.useHeat && s.engineHeat > kOverheat) torque *= 0.7f;
  // Off the throttle a running engine in gear holds the car back, until the wheels turn it no
  // faster than idle (the clutch slips from there, so a car rolls to a stop instead of jerking).
  if (s.engineRunning && throttle < 0.01f && axle.omega * s.gearRatio > 0 && span > 0) {
    float above = s.rpm - e.minRPM;
    float fade = std::clamp(above / kBrakingFadeRpm, 0.0f, 1.0f);
    torque -= e.brakingTorque * (0.5f + 0.5f * std::clamp(above / span, 0.0f, 1.0f)) * fade;
  }
  if (!s.engineRunning || c.sleeping || s.gear == 0 || s.shiftTimer > 0) torque = 0;
  s.engineTorque = torque;
  return limiter;
}

void heatAndFuel(CarRig& car, float dt) {
  const EngineSettings& e = car.settings.engine;
  CarState& s = car.state;
  if (e.useHeat) {
    float load = s.engineRunning ? s.rpm / std::max(1.0f, e.maxRPM) : 0;
    s.engineHeat += e.heatRate * load * dt;
    if (s.engineHeat > e.coolingWaterAbove || !s.engineRunning) s.engineHeat -= e.coolRate * dt;
    s.engineHeat = std::max(kAmbient, s.engineHeat);
  }
  if (e.useFuel && s.engineRunning) {
    float load = std::max(s.throttle, 0.05f) * s.rpm / std::max(1.0f, e.maxRPM);
    s.fuelTank = std::max(0.0f, s.fuelTank - e.fuelConsumption * load * dt);
    if (s.fuelTank <= 0) s.engineRunning = false;
  }
}

void wheelTorques(CarRig& car, const DrivetrainContext& c, const Pedals& p, const Axle& axle) {
  CarState& s = car.state;
  // Hill hold: a stopped car that nobody drives stays put, on a slope too, until a pedal or the
  // handbrake (which holds it itself).
  bool pedal = p.throttle >= 0.01f || p.brake >= 0.01f || c.input.throttle >= 0.01f || c.input.brake >= 0.01f;
  bool slow = std::abs(s.forwardSpeed) < (c.canControl ? kHoldSpeed : kLeftHoldSpeed);
  s.stillFor = pedal || !slow ? 0 : s.stillFor + c.dt;
  if (pedal || s.grounded < 2)
    s.holding = false;
  else if (s.stillFor >= kHoldAfter)
    s.holding = true;
  bool hold = s.holding;
  for (size_t i = 0; i < 4; ++i) {
    WheelSim& w = car.wheels[i];
    w.driveBase = driven(car.settings.gearbox, i)
                      ? s.engineTorque * s.gearRatio / static_cast<float>(std::max(1, axle.count))
                      : 0;
    w.brakeBase = car.settings.brakes.torque * p.brake;
    w.holdBase = hold ? car.settings.brakes.hillHoldTorque : 0;
    w.handbrakeBase = i >= 2 ? car.settings.brakes.handbrakeTorque * c.input.handbrake : 0;
  }
}

// Indicator lamps blink while an indicator is on.
void blinkIndicators(CarState& s, float dt) {
  if (s.indicator != 0) {
    s.indicatorTimer += dt;
    if (s.indicatorTimer >= kBlink) {
      s.indicatorTimer -= kBlink;
      s.indicatorLightOn = !s.indicatorLightOn;
    }
  } else {
    s.indicatorTimer = 0;
    s.indicatorLightOn = false;
  }
}
}  // namespace

float torqueCurve(const EngineSettings& e, float rpm) {
  if (e.maxRPM <= 0 || rpm > e.maxRPM * 1.02f) return 0;
  // A broad hump about the peak's rpm, never below the low share of the peak.
  float peak = std::max(1.0f, e.peakTorqueRPM);
  float d = (rpm - peak) / peak;
  return std::clamp(1 - d * d, std::clamp(e.lowTorqueShare, 0.0f, 1.0f), 1.0f);
}

void stepDrivetrain(CarRig& car, const DrivetrainContext& c) {
  Pedals p = chooseDirection(car, c);
  steer(car, c);
  Axle axle = drivenAxle(car);
  float wheelRpm = shiftGears(car, c, axle);
  engineSpeed(car, p.throttle, wheelRpm, c.dt);
  bool limiter = engineTorque(car, c, p.throttle, axle);
  heatAndFuel(car, c.dt);
  CarState& s = car.state;
  s.exhaustFlame = car.settings.engine.useExhaustFlame && s.engineRunning && (limiter || s.boosting);
  wheelTorques(car, c, p, axle);
  blinkIndicators(s, c.dt);
}

}  // namespace zv::carparts
