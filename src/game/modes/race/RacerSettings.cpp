#include "game/modes/race/RacerSettings.h"

#include <string>

#include "vehicle/CarController.h"
#include "vehicle/FrictionCurve.h"
#include "vehicle/WheelCollider.h"

namespace zv::game {

namespace {
// Forward and sideways alike.
constexpr FrictionCurve kRacerTyre{
    .extremumSlip = 0.2f, .extremumValue = 2, .asymptoteSlip = 2, .asymptoteValue = 2, .stiffness = 1.25f};
}  // namespace

void applyRacerTuning(CarController& car, const std::array<WheelCollider*, 4>& wheels) {
  car.useSteeringHelper = true;
  car.steerHelperLinearVelStrength = 0.5f;
  car.steerHelperAngularVelStrength = 0.5f;
  car.useTractionHelper = true;
  car.tractionHelperStrength = 0.25f;
  car.useAngularDragHelper = false;
  car.useABS = false;
  car.useTCS = false;
  car.useESP = false;
  car.maxSteerAngle = 40;                // degrees
  car.highSpeedSteerAngle = 40;          // degrees
  car.highSpeedSteerAngleAtSpeed = 200;  // km/h
  car.steerSensitivity = 5;
  car.antiRollFrontHorizontal = 20000;
  car.antiRollRearHorizontal = 20000;
  car.antiRollVertical = 0;
  car.applyCounterSteering = true;
  car.counterSteeringFactor = 0.5f;
  car.maxEngineTorque = 231;  // N·m
  car.brakeTorque = 2500;     // N·m
  car.maxSpeed = 320;         // km/h
  car.downForce = 20;
  car.minEngineRPM = 1000;
  car.maxEngineRPM = 7000;
  car.engineInertia = 1;
  car.useRevLimiter = true;
  car.useNOS = false;
  car.useTurbo = false;
  car.useExhaustFlame = false;
  car.useClutchMarginAtFirstGear = true;
  car.useEngineHeat = true;
  car.engineHeatRate = 1;
  car.engineCoolRate = 0.5f;
  car.engineCoolingWaterThreshold = 60;  // °C
  car.useFuelConsumption = false;
  for (WheelCollider* w : wheels) {
    if (!w) continue;
    w->setForwardFriction(kRacerTyre);
    w->setSidewaysFriction(kRacerTyre);
  }
}

void RacerSettings::fixedUpdate() {
  CarController* car = Racer.get();
  if (!car) return;
  applyRacerTuning(*car, {Collider[0].get(), Collider[1].get(), Collider[2].get(), Collider[3].get()});
}

void RacerSettings::describe(ClassBuilder<RacerSettings>& b) {
  b.field("Racer", &RacerSettings::Racer);
  for (size_t n = 1; n <= 4; ++n)
    b.fieldAt(
        "Collider" + std::to_string(n), [n](RacerSettings & s) -> auto& { return s.Collider[n - 1]; });
}

}  // namespace zv::game
