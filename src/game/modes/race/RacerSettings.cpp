/*
 * Copies a fixed set of constants into one car's settings and puts a single friction curve on its
 * wheels, once per physics step. The step only resolves the references to plain pointers; the
 * writing is done by a free function that keeps no state, so it can also be called for a car
 * without this component. A value set elsewhere on one of these fields lasts until the next step
 * at most, while settings not listed here are left as they are.
 */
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
  car.settings.assists.steeringHelper = true;
  car.settings.assists.steerHelperLinear = 0.5f;
  car.settings.assists.steerHelperAngular = 0.5f;
  car.settings.assists.tractionHelper = true;
  car.settings.assists.tractionHelperStrength = 0.25f;
  car.settings.assists.angularDragHelper = false;
  car.settings.assists.abs = false;
  car.settings.assists.tcs = false;
  car.settings.assists.esp = false;
  car.settings.steering.maxAngle = 40;                // degrees
  // Equal to maxAngle, so a blend between the two angles by speed still gives 40 degrees.
  car.settings.steering.highSpeedAngle = 40;          // degrees
  car.settings.steering.highSpeedAngleAtSpeed = 200;  // km/h
  car.settings.steering.sensitivity = 5;
  car.settings.antiRoll.front = 20000;
  car.settings.antiRoll.rear = 20000;
  car.settings.antiRoll.pitch = 0;
  car.settings.assists.counterSteering = true;
  car.settings.assists.counterSteeringFactor = 0.5f;
  car.settings.engine.maxTorque = 231;  // N·m
  car.settings.brakes.torque = 2500;    // N·m
  car.settings.engine.maxSpeed = 320;   // km/h
  car.settings.engine.downForce = 20;
  car.settings.engine.minRPM = 1000;
  car.settings.engine.maxRPM = 7000;
  car.settings.engine.inertia = 1;
  car.settings.engine.revLimiter = true;
  car.settings.engine.useNOS = false;
  car.settings.engine.useTurbo = false;
  car.settings.engine.useExhaustFlame = false;
  car.settings.gearbox.clutchMarginAtFirstGear = true;
  car.settings.engine.useHeat = true;
  car.settings.engine.heatRate = 1;
  car.settings.engine.coolRate = 0.5f;
  car.settings.engine.coolingWaterAbove = 60;  // °C
  car.settings.engine.useFuel = false;
  for (WheelCollider* w : wheels) {
    if (!w) continue;
    // The curve has the value 2 at slip 0.2 and again at slip 2, so a sliding tyre does not lose
    // grip between those two points.
    w->setForwardFriction(kRacerTyre);
    w->setSidewaysFriction(kRacerTyre);
  }
}

void RacerSettings::fixedUpdate() {
  CarController* car = Racer.get();
  // Without a car the wheels are left untouched too.
  if (!car) return;
  applyRacerTuning(*car, {Collider[0].get(), Collider[1].get(), Collider[2].get(), Collider[3].get()});
}

void RacerSettings::describe(ClassBuilder<RacerSettings>& b) {
  b.field("Racer", &RacerSettings::Racer);
  // Field names count from 1 and the array from 0, so "Collider1" reaches Collider[0]. The lambda
  // takes n by value because each accessor needs its own index after the loop has moved on.
  for (size_t n = 1; n <= 4; ++n)
    b.fieldAt(
        "Collider" + std::to_string(n), [n](RacerSettings & s) -> auto& { return s.Collider[n - 1]; });
}

}  // namespace zv::game
