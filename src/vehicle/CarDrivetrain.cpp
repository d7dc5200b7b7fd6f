// Once per fixed step: the driver's inputs, steering, engine, gearbox and brakes. The results are the
// torques each wheel gets in the substeps that follow.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/CarController.h"
#include "vehicle/CarInternals.h"
#include "vehicle/VehicleSettings.h"

namespace zv {

namespace {
constexpr float kRpmResponse = 2.5f;    // kg·m²/s: how fast an engine of inertia 1 follows its load
constexpr float kEngineBraking = 0.1f;  // share of the maximum torque that holds back off throttle
constexpr float kReverseSpeed = 0.5f;   // m/s: below it the automatic box may change direction
constexpr float kAmbient = 20;          // °C
constexpr float kOverheat = 110;        // °C: above it the engine loses power
constexpr float kBlink = 0.5f;          // s per indicator lamp phase
constexpr float kRadPerSecToRpm = 60.0f / (2 * kPi);

bool driven(const CarController& car, size_t wheel) {
  bool front = wheel < 2;
  return car.driveWheels == 2 || (car.driveWheels == 0 ? front : !front);
}
}  // namespace

float CarDrivetrain::torqueCurve(const CarController& car, float rpm) {
  if (car.maxEngineRPM <= 0 || rpm > car.maxEngineRPM * 1.02f) return 0;
  // A broad hump peaking at 70 % of the maximum rpm, never below 30 % of the peak.
  float x = rpm / car.maxEngineRPM;
  float d = (x - 0.7f) / 0.7f;
  return std::clamp(1 - d * d, 0.3f, 1.0f);
}

void CarDrivetrain::step(CarController& car, float dt) {
  if (car.canControl) {
    const DriveInput& in = car.heldInput_ ? *car.heldInput_ : car.driverInput_;
    car.fuelInput = in.throttle;
    car.brakeInput = in.brake;
    car.steerInput = in.steer;
    car.handbrakeInput = in.handbrake;
    car.boostInput = in.boost;
  }
  auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
  car.fuelInput = clamp01(car.fuelInput);
  car.brakeInput = clamp01(car.brakeInput);
  car.handbrakeInput = clamp01(car.handbrakeInput);
  car.boostInput = clamp01(car.boostInput);
  car.steerInput = std::isfinite(car.steerInput) ? std::clamp(car.steerInput, -1.0f, 1.0f) : 0.0f;

  RigidBody& body = *car.body_;
  Vec3 v = body.velocity();
  car.speed = v.length() * 3.6f;
  car.forwardSpeed_ = dot(v, car.object().forward());

  int forwardGears = static_cast<int>(car.gearRatios.size());
  auto* settings = car.engine().system<VehicleSettings>();
  bool automatic = settings ? settings->automaticGear : true;
  float throttle = car.fuelInput, brake = car.brakeInput;
  // The automatic box backs up while the driver holds the brake at a standstill; the pedals swap.
  if (automatic && car.canControl && !car.sleeping) {
    if (car.gear >= 0 && brake > 0.1f && throttle < 0.05f && car.forwardSpeed_ < kReverseSpeed) car.gear = -1;
    if (car.gear == -1 && throttle > 0.1f && car.forwardSpeed_ > -kReverseSpeed) car.gear = 1;
  }
  if (car.gear > forwardGears) car.gear = forwardGears;
  car.reversing = car.gear == -1;
  if (car.reversing && automatic && car.canControl) std::swap(throttle, brake);
  if (car.sleeping || !car.engineRunning) throttle = 0;

  // Steering follows the input at the sensitivity's pace; less lock at speed.
  if (!car.sleeping) {
    float target = car.steerInput * car.currentMaxSteer();
    float rate = std::max(0.0f, car.steerSensitivity) * car.maxSteerAngle * dt;
    car.steerAngle_ += std::clamp(target - car.steerAngle_, -rate, rate);
  }
  float applied = std::clamp(car.steerAngle_ + car.counterSteer_, -car.maxSteerAngle, car.maxSteerAngle);
  // Ackermann: both front wheels turn about the same point on the rear axle's line, the inner one more,
  // so they roll round a corner instead of scrubbing.
  float wheelbase = std::abs(car.attachLocal_[0].z - car.attachLocal_[2].z);
  float track = std::abs(car.attachLocal_[1].x - car.attachLocal_[0].x);
  float left = applied, right = applied;
  if (std::abs(applied) > 0.01f && wheelbase > 0.1f) {
    float radius = wheelbase / std::tan(std::abs(applied) * kDegToRad);  // m, to the car's centre line
    float inner = std::atan(wheelbase / std::max(0.1f, radius - track * 0.5f)) * kRadToDeg;
    float outer = std::atan(wheelbase / (radius + track * 0.5f)) * kRadToDeg;
    float sign = applied > 0 ? 1.0f : -1.0f;
    left = sign * (applied > 0 ? outer : inner);
    right = sign * (applied > 0 ? inner : outer);
  }
  car.wheels_[0]->steerAngle_ = left;
  car.wheels_[1]->steerAngle_ = right;
  car.wheels_[2]->steerAngle_ = car.wheels_[3]->steerAngle_ = 0;

  // Gearbox.
  float ratio = 0;
  if (car.gear > 0 && car.gear <= forwardGears) ratio = car.gearRatios[static_cast<size_t>(car.gear - 1)];
  if (car.gear < 0) ratio = -car.reverseGearRatio;
  ratio *= car.finalDriveRatio;
  car.gearRatioNow_ = ratio;
  car.shiftTimer_ = std::max(0.0f, car.shiftTimer_ - dt);
  int drivenCount = 0;
  float omega = 0, radius = 0;
  for (size_t i = 0; i < 4; ++i)
    if (driven(car, i)) omega += car.wheels_[i]->omega_, radius += car.wheels_[i]->radius, ++drivenCount;
  omega /= static_cast<float>(std::max(1, drivenCount));
  radius /= static_cast<float>(std::max(1, drivenCount));
  float wheelRpm = std::max(0.0f, omega * ratio) * kRadPerSecToRpm;  // engine rpm the driven wheels ask for
  // The box shifts on road speed, so a spinning wheel does not run it up and down through the gears.
  float roadRpm = std::abs(car.forwardSpeed_ / std::max(0.05f, radius) * ratio) * kRadPerSecToRpm;
  if (automatic && car.gear >= 1 && car.shiftTimer_ <= 0 && car.engineRunning) {
    if (roadRpm > car.gearShiftUpRPM && car.gear < forwardGears && car.groundedCount_ >= 2) {
      ++car.gear;
      car.shiftTimer_ = car.gearShiftTime;
    } else if (roadRpm < car.gearShiftDownRPM && car.gear > 1) {
      --car.gear;
      car.shiftTimer_ = car.gearShiftTime * 0.5f;
    }
    if (car.gear > 0) ratio = car.gearRatios[static_cast<size_t>(car.gear - 1)] * car.finalDriveRatio;
    car.gearRatioNow_ = ratio;
    wheelRpm = std::max(0.0f, omega * ratio) * kRadPerSecToRpm;
  }

  // Engine speed: held by the wheels, but never below idle (the clutch slips); in first gear and
  // reverse the clutch margin lets the engine rev up with the throttle for a launch.
  float span = std::max(0.0f, car.maxEngineRPM - car.minEngineRPM);
  float target = 0;
  if (car.engineRunning) {
    bool coupled = car.gear != 0;
    target = coupled ? std::max(car.minEngineRPM, wheelRpm) : car.minEngineRPM + throttle * span;
    if (coupled && std::abs(car.gear) == 1 && car.useClutchMarginAtFirstGear)
      target = std::max(target, car.minEngineRPM + throttle * 0.6f * span);
    target = std::min(target, car.maxEngineRPM * 1.02f);
  }
  float response = car.engineRunning ? kRpmResponse / std::max(0.01f, car.engineInertia) : 3.0f;
  car.rpm += (target - car.rpm) * std::min(1.0f, dt * response);

  bool limiter = car.useRevLimiter && car.rpm >= car.maxEngineRPM * 0.985f;
  if (limiter || car.speed >= car.maxSpeed) throttle = 0;
  car.throttleNow_ = throttle;

  car.boosting = car.useNOS && car.boostInput > 0.5f && car.nos > 0 && car.engineRunning && throttle > 0;
  car.nos = car.boosting ? std::max(0.0f, car.nos - dt) : std::min(car.nosCapacity, car.nos + 0.1f * dt);
  float pressureTarget =
      car.useTurbo
          ? throttle * std::clamp(car.rpm / std::max(1.0f, car.maxEngineRPM) * 1.4f - 0.2f, 0.0f, 1.0f)
          : 0;
  car.turboPressure_ += (pressureTarget - car.turboPressure_) * std::min(1.0f, 2 * dt);

  float torque = car.maxEngineTorque * torqueCurve(car, car.rpm) * throttle;
  if (car.boosting) torque *= car.nosTorqueMultiplier;
  torque *= 1 + car.turboBoost * car.turboPressure_;
  if (car.useEngineHeat && car.engineHeat > kOverheat) torque *= 0.7f;
  // Off the throttle a running engine in gear holds the car back.
  if (car.engineRunning && throttle < 0.01f && omega * ratio > 0 && span > 0)
    torque -=
        car.maxEngineTorque * kEngineBraking * std::clamp((car.rpm - car.minEngineRPM) / span, 0.0f, 1.0f);
  if (!car.engineRunning || car.sleeping || car.gear == 0 || car.shiftTimer_ > 0) torque = 0;
  car.engineTorqueNow_ = torque;

  // Heat and fuel.
  if (car.useEngineHeat) {
    float load = car.engineRunning ? car.rpm / std::max(1.0f, car.maxEngineRPM) : 0;
    car.engineHeat += car.engineHeatRate * load * dt;
    if (car.engineHeat > car.engineCoolingWaterThreshold || !car.engineRunning)
      car.engineHeat -= car.engineCoolRate * dt;
    car.engineHeat = std::max(kAmbient, car.engineHeat);
  }
  if (car.useFuelConsumption && car.engineRunning) {
    float load = std::max(throttle, 0.05f) * car.rpm / std::max(1.0f, car.maxEngineRPM);
    car.fuelTank = std::max(0.0f, car.fuelTank - car.fuelConsumptionRate * load * dt);
    if (car.fuelTank <= 0) car.engineRunning = false;
  }
  car.exhaustFlame = car.useExhaustFlame && car.engineRunning && (limiter || car.boosting);

  for (size_t i = 0; i < 4; ++i) {
    WheelCollider& w = *car.wheels_[i];
    w.driveBase_ = driven(car, i) ? torque * ratio / static_cast<float>(std::max(1, drivenCount)) : 0;
    w.brakeBase_ = car.brakeTorque * brake;
    w.handbrakeBase_ = i >= 2 ? car.handbrakeTorque * car.handbrakeInput : 0;
  }

  // Indicator lamps blink while an indicator is on.
  if (car.indicator != 0) {
    car.indicatorTimer_ += dt;
    if (car.indicatorTimer_ >= kBlink) {
      car.indicatorTimer_ -= kBlink;
      car.indicatorLightOn = !car.indicatorLightOn;
    }
  } else {
    car.indicatorTimer_ = 0;
    car.indicatorLightOn = false;
  }
}

}  // namespace zv
